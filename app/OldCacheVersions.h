#pragma once

#include <string>

// Each version of the game keeps its art in a folder of its own ($XDG_CACHE_HOME/valdorix/<version>),
// and a new version never reads an old one's. removeOldCacheVersions(folder) deletes the other
// versions' folders beside `folder` (the running version's): only real folders whose names start with
// a digit, as version names do, inside the game's own cache folder. A symbolic link is never
// followed or removed, whether it is the game's folder, a version's or anything inside one (links in
// an old folder go with it, their targets stay). A folder that cannot be read or emptied is left
// as it is and said once in the log. Returns how many old folders went.
int removeOldCacheVersions(const std::string& folder);
