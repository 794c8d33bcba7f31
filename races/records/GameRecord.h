#pragma once
// A recorded run: the sampled path of one ball over one level (centre, spin and ground normal at fixed physics
// steps). It is the one exchange format of everything that replays a run: ghosts, local best runs, built-in
// records, the play-test recording, the races composer and the race data of the web backend. The recorder fills
// it, the ghost player replays it, the record files store its text form.
//
// Text form, version 1 (the only one so far; formatVersion is written and read, no reader compares it):
//   fourteen fields joined by '#': formatVersion # sphereModel # sphereHandling (F5) # sphereTopSpeed (F5) #
//   gameTimeInSeconds (F3) # positionRezolution # positionPrecision # positions # angularVelocityRezolution #
//   angularVelocityPrecision # angularVelocities # groundNormalRezolution # groundNormalPrecision # groundNormals
//   A sample list is vectors joined by '|', a vector is "x,y,z" with each component written as the integer
//   round-half-to-even(c x 10^precision). Numbers follow the current locale's decimal separator (the process's
//   global C++ locale), so a record is written and read with the same conventions on one device.

#include "core/VexaSphere.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vexa {

/// A sampled run and its text form; plain data owned by whoever creates it.
class GameRecord {
public:
    static constexpr char delimiterProps = '#';
    static constexpr char delimiterArray = '|';
    static constexpr char delimiterVector3 = ',';

    int32_t formatVersion = 1;                             ///< Version of the text form.
    VexaSphereModels sphereModel = VexaSphereModels::none; ///< Ball model of the run.
    float sphereHandling = 0.0f;                           ///< Handling of the run's ball (force-model units).
    float sphereTopSpeed = 0.0f;                           ///< Top speed of the run's ball, m/s.
    float gameTimeInSeconds = 0.0f;                        ///< Run time as the run timer measured it, seconds.
    int32_t positionRezolution = 1;                        ///< Physics steps between two position samples.
    int32_t positionPrecision = 3;                         ///< Decimal digits kept for position components.
    std::vector<engine::Vector3> positions;                ///< Ball centre per sample, metres (world space).
    int32_t angularVelocityRezolution = 1;                 ///< Physics steps between two spin samples.
    int32_t angularVelocityPrecision = 3;                  ///< Decimal digits kept for spin components.
    std::vector<engine::Vector3> angularVelocities;        ///< Ball spin per sample, rad/s.
    int32_t groundNormalRezolution = 1;                    ///< Physics steps between two ground-normal samples.
    int32_t groundNormalPrecision = 3;                     ///< Decimal digits kept for normal components.
    std::vector<engine::Vector3> groundNormals;            ///< Normal of the ground under the ball per sample.

    /// Defaults, three empty lists, valid.
    GameRecord() = default;
    /// Reads the text form; never throws; a text that does not read leaves the record invalid with empty lists.
    explicit GameRecord(std::string_view encoded);
    /// Reads ASCII bytes as the text form.
    explicit GameRecord(const std::vector<uint8_t>& data);
    virtual ~GameRecord() = default;
    GameRecord(const GameRecord&) = delete;
    GameRecord& operator=(const GameRecord&) = delete;

    /// False when the record was built from text that does not read as a record.
    bool isValid() const { return valid; }

    /// The text form.
    std::string Encode() const;
    /// The text form as ASCII bytes.
    std::vector<uint8_t> EncodeAsByteArray_UNUSED() const;
    /// Empties the three sample lists; scalars, rates and precisions stay.
    void Clear();

    /// Vectors joined by '|' at the precision; an empty list gives the empty text.
    static std::string EncodeVector3List(const std::vector<engine::Vector3>& list, int32_t precision);
    /// "x,y,z" of the scaled, rounded components.
    static std::string EncodeVector3(engine::Vector3 vector, int32_t precision);
    /// Reads a '|' list; false (and a description) when a piece does not read.
    static bool DecodeVector3List(std::string_view text, int32_t precision, std::vector<engine::Vector3>& out,
                                  std::string& error);
    /// Reads "x,y,z" (further parts ignored); false (and a description) when it does not read.
    static bool DecodeVector3(std::string_view text, int32_t precision, engine::Vector3& out, std::string& error);

protected:
    bool valid = true;

private:
    void Decode(std::string_view encoded);
};

} // namespace Vexa
