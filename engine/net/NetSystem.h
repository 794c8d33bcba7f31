#pragma once
// Drives an HttpClient from the frame loop: one non-blocking Poll at the start of every frame, so request
// results and probe answers reach their callbacks on the main thread before the frame's hooks run.

#include "engine/core/FrameSystem.h"

namespace engine {

class HttpClient;

/// The frame-loop adapter of an HttpClient; the application registers one for HttpClient::Main().
class NetSystem : public FrameSystem {
public:
    /// Polls the given client (the game's main client by default); the client must outlive the system.
    explicit NetSystem(HttpClient* client = nullptr);

    void OnPollInput() override;
    /// After the input devices, which share the poll point.
    int SystemOrder() const override { return 100; }

private:
    HttpClient* client;
};

} // namespace engine
