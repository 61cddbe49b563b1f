#pragma once
// Where the running program lies.

#include <string>

namespace platform {

// The folder of the running executable, with a trailing '/', whatever the
// executable is called (UTF-8, as the file system has it).  Throws
// std::runtime_error when the system cannot tell.
std::string programFolder();

// A helper program of ours (an importer, an indexer) the running program
// starts: `name` beside the running executable, or, for a program run from
// the build tree (the tests, the export at build time), the one the build
// made, `inBuild` below the build folder, which is the nearest folder above
// the program that holds CMakeCache.txt (null: not looked for).  The
// program keeps no absolute path of its build, so that two builds of one
// commit in different folders give the same bytes.  Empty when there is
// none; `folder` (if given) gets the program's folder, for a message.
std::string helperProgram(const std::string& name, const char* inBuild, std::string* folder = nullptr);

}  // namespace platform
