#pragma once

#include <string>
#include <utility>

// A name or key, and its value or label.
using NameValuePair = std::pair<std::string, std::string>;
