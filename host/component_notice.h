// A mixture library takes its components from a file in the working
// directory, and reads a file that is missing, is not a regular file or
// cannot be read as an empty list: the instance then has no components and
// refuses every property call with an argument-count error. The host tells
// the user why.
#pragma once

#include <string>

#include "host/plugin.h"

namespace host {

// One line saying that the library's instance has no components, naming the
// component file and what the working directory holds under its name: no
// such file, something that is not a regular file, a file that cannot be
// read (with the system's reason) or one that lists no compound. The working
// directory is named by its path, or said to be deleted. Empty when the
// library has components or is not a mixture library. A mixture library is
// known by the label of a mole fraction (argument x[2]) in its first
// function, which its function table gives n + 2 arguments for n
// components; its component file by the package name that begins its
// description ("Corvane" reads "CorvaneID.txt").
std::string no_components_notice(const Plugin& plugin);

}  // namespace host
