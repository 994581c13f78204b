// The folders that the game works with, without a trailing slash. Setting one to "" brings its default back.
#pragma once

#include <string>

namespace Paths {

// The private folder of saves and markers; by default $XDG_DATA_HOME/zentavo.
std::string dataDir();
// Where an exported save goes; by default the user's documents folder.
std::string documentsDir();
// By default "assets" beside the program, or "../share/zentavo" from there once installed.
std::string assetsDir();

void setDataDir(const std::string& folder);
void setDocumentsDir(const std::string& folder);
void setAssetsDir(const std::string& folder);

}  // namespace Paths
