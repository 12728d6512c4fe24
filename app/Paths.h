#pragma once

#include <string>

// Where the game keeps what it writes: settings in the data folder, logs in the state folder
// (XDG on Linux). A --data-dir given on the command line holds both.
struct Paths {
    std::string data;
    std::string state;
    std::string pictures;
    std::string program = {};  // the folder of the running executable, which holds the shipped services.json

    static Paths resolve(const std::string& dataDirOverride);
};
