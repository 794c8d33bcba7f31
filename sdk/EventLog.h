#pragma once
// Appends service events as JSON lines to a file in the state folder (engine::Paths::StatePath: the data folder
// under --data-dir): the desktop's record of what a phone build would have sent to its analytics and publisher
// services. One line per event:
//   {"time":"2024-06-10T12:00:00Z","service":"analytics","type":"custom","name":"AppStart","parameters":{...}}

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

/// One parameter value of an event.
using ParameterValue = std::variant<bool, std::int64_t, double, std::string>;
/// The parameters of an event, in the order they were given.
using EventParameters = std::vector<std::pair<std::string, ParameterValue>>;

/// Static JSON-lines writer.
class EventLog {
public:
    /// True for a name that an event log may have: it ends in ".jsonl".
    static bool IsAcceptedFileName(std::string_view fileName);
    /// Appends one line to the file (a ".jsonl" name inside the state folder, created for the owner only); false
    /// with a log line when the name is refused or it cannot write.
    static bool Append(std::string_view fileName, std::string_view service, std::string_view type,
                       std::string_view name, const EventParameters& parameters = {});
};

} // namespace sdk
