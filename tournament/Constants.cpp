/*
 * Holds the team tables that the rest of the tournament reads by team index, and looks up a team's
 * name in a given language. The names reach the screens through GameTexts, which registers both
 * name tables under one key per team.
 */
#include "tournament/Constants.h"

#include <cassert>

#include "tournament/GameTexts.h"

const std::array<std::string, 6> Constants::Groups = {"A", "B", "C", "D", "E", "F"};

// The three team tables run in parallel, so a team must keep its place in all of them: index 3 is
// "chorwacja", "Croatia" and "Hirvatistan".
const std::array<std::string, Constants::TEAM_COUNT> Constants::uniforms = {
    "albania", "austria",  "belgia",    "chorwacja",         "czechy",     "anglia",     "francja",  "niemcy",
    "wegry",   "islandia", "wlochy",    "irlandia_polnocna", "polska",     "portugalia", "irlandia", "rumunia",
    "rosja",   "slowacja", "hiszpania", "szwecja",           "szwajcaria", "turcja",     "ukraina",  "walia",
};

const std::array<std::string, Constants::TEAM_COUNT> Constants::Teams_en = {
    "Albania", "Austria",  "Belgium", "Croatia",    "Czech Republic", "England",  "France",  "Germany",
    "Hungary", "Iceland",  "Italy",   "N. Ireland", "Poland",         "Portugal", "Ireland", "Romania",
    "Russia",  "Slovakia", "Spain",   "Sweden",     "Switzerland",    "Turkey",   "Ukraine", "Wales",
};

const std::array<std::string, Constants::TEAM_COUNT> Constants::Teams_tr = {
    "Arnavutluk", "Avusturya", "Belcika", "Hirvatistan", "Cek Cumhuriyeti", "Ingiltere", "Fransa",  "Almanya",
    "Macaristan", "Izlanda",   "Italya",  "K. Irlanda",  "Polonya",         "Portekiz",  "Irlanda", "Romanya",
    "Rusya",      "Slovakya",  "Ispanya", "Isvec",       "Isvicre",         "Turkiye",   "Ukrayna", "Galler",
};

const std::string& Constants::teamName(int idx, const std::string& language) {
    assert(idx >= 0 && idx < TEAM_COUNT);
    // Index 3 asks for the key "team.3".
    return GameTexts::get(GameTexts::teamKey(idx), language);
}
