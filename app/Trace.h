#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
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
//   {"t":2.75,"event":"sound","name":"Ball_Hit_Goal"}   an effect or a background started
//   {"t":2.5,"event":"slowmo","on":true}                slow motion started (false: ended)
//   {"t":4.5,"event":"replay","on":true}   before the first replayed frame; false after the last
//   {"t":4.5,"event":"ad","network":"AdMob","kind":"interstitial","shown":true}
//   {"t":5.1,"event":"share","text":"I got 1250 points in VALDORIX! https://..."}
// and for the tournament, with the teams' English names whatever the language:
//   {"t":0.5,"event":"draw","groups":[["Wales","Spain","Italy","Poland"],...6 groups]}
//   {"t":9.1,"event":"match","stage":"Groups","group":2,"team1":"..","team2":"..","g1":3,"g2":1,"mine":true}
//   {"t":9.1,"event":"table","group":2,"teams":["..",".. 4 in table order"]}
//   {"t":30.2,"event":"round","stage":"Round16","matches":[["..",".."],...]}
//   {"t":80.0,"event":"tournament_end","team":"..","won":true,"score":2450,"best":2450}
// t is game seconds since the scene started; positions in metres, velocities in m/s. It listens to
// the game's static events while it lives; add a subscription in the constructor for a new event.
class Trace {
public:
    // Writes to out, which must outlive the trace; name says where it goes in a failure.
    explicit Trace(std::ostream& out, std::string name = "the stream");
    // "-" is standard output; otherwise the file is created or truncated. Null when it cannot be opened.
    static std::unique_ptr<Trace> open(const std::string& path, std::string& error);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // One line: {"t":..., "event":name} followed by the fields.
    void write(std::string_view event, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
    // Writes a kick that was waiting for the ball to leave, once it has. The runner calls it before
    // each frame; any later line calls it too.
    void beforeFrame();

    // [x, y, z] rounded to 0.1 mm, for the lines.
    static nlohmann::ordered_json vec(float x, float y, float z);

    // Whether a line could not be written (a full disk, a closed pipe); nothing is written after it.
    bool failed() const { return !_failure.empty(); }
    // What went wrong and where, e.g. "the trace could not be written to 'x': No space left on device".
    const std::string& failure() const { return _failure; }

private:
    struct Pending {
        double t = 0.0;  // game seconds of the kick
        nlohmann::ordered_json fields;
    };
    void writeAt(double t, std::string_view event, const nlohmann::ordered_json& fields);

    std::optional<Pending> _pendingShoot;  // the computer's kick, until its first velocity
    std::string _name;     // where the lines go, for the failure
    std::string _failure;  // empty while every line has been written
    std::unique_ptr<std::ofstream> _file;  // when writing to a file
    std::ostream* _out;
    std::vector<std::function<void()>> _unsubscribe;
};
