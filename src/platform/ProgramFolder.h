#pragma once
// Where the running program lies.

#include <string>

namespace platform {

// The folder of the running executable, with a trailing '/', whatever the
// executable is called (UTF-8, as the file system has it).  Throws
// std::runtime_error when the system cannot tell.
std::string programFolder();

}  // namespace platform
