#pragma once
// The platform's sign-in as the game sees it: static queries of the signed-in local user (id and name) that the
// player-name rules and the backend identity read, and an instance that asks for sign-in and then normalises the
// stored player name. The shipped start-up makes no instance; the queries work without one.

#include <memory>
#include <string>

namespace Vexa {

class SharedData;

/// Platform sign-in queries and the sign-in request.
class SocialManager {
public:
    /// A user id that counts as no id.
    static constexpr const char* ignoreGameCenterId = "1000";

    bool showLogs = false; ///< Extra developer log lines.
    SharedData& shared;

    /// Stores the context and asks the platform to sign the local user in.
    explicit SocialManager(SharedData& shared);
    ~SocialManager();
    SocialManager(const SocialManager&) = delete;
    SocialManager& operator=(const SocialManager&) = delete;

    /// The sign-in answer (success or not): logs it, then normalises the player name.
    void OnSocialAuthenticated(bool succes);
    /// Normalises the economy's player name with the game's name rules and stores it (no save); the shared
    /// backend client, when there is one, gets the same name.
    void CheckPlayerName();

    static bool IsAuthenticated();
    /// The local user's id; empty when not signed in or when the id is "1000".
    static std::string GetUserId();
    /// The id as the game uses it: empty for the id that counts as none ("1000").
    static std::string UsableUserId(const std::string& id);
    /// The local user's name when signed in, else empty.
    static std::string GetUserName();

private:
    // The answer arrives later; a manager gone by then must not be called.
    std::shared_ptr<SocialManager*> self;
};

} // namespace Vexa
