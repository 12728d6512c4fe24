#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON object a line for each shot event, for tests, tuners and the curious player:
//   {"t":1.25,"event":"shoot","pos":[x,y,z],"vel":[x,y,z]}
//   {"t":1.9,"event":"dive","state":"save","startTime":0.12}
//   {"t":2.75,"event":"finish","goal":true,"area":"Top","pos":[x,y,z]}
//   {"t":4.8,"event":"turn","count":1,"kicker":"computer","pos":[x,y,z]}
//   {"t":61.2,"event":"duel_end","me":3,"ai":2,"result":"win","turns":5}
// t is game seconds since the scene started; positions in metres, velocities in m/s. It listens to
// the match's static events while it lives; add a subscription in the constructor for a new event.
class Trace {
public:
    // Writes to out, which must outlive the trace.
    explicit Trace(std::ostream& out);
    // "-" is standard output; otherwise the file is created or truncated. Null when it cannot be opened.
    static std::unique_ptr<Trace> open(const std::string& path, std::string& error);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // One line: {"t":..., "event":name} followed by the fields.
    void write(std::string_view event, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    // [x, y, z] rounded to 0.1 mm, for the lines.
    static nlohmann::ordered_json vec(float x, float y, float z);

private:
    std::unique_ptr<std::ofstream> _file;  // when writing to a file
    std::ostream* _out;
    std::vector<std::function<void()>> _unsubscribe;
};
