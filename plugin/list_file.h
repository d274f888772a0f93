#pragma once

#include <string>

// The text of a file in the plug-in's folder. Empty when it cannot be read, or when its name leads
// out of that folder.
std::string ReadListFile(const std::string& fileName);
