#pragma once
// For the check of an installed program: with TOURS_FIND_FILES set to relative names
// separated by ';' ("doc\\intro01.rtf;sound\\click.wav"), the program writes on its standard
// output one line "<name> -> <the file found, or nothing>" a name, then "sound module
// loaded" or "sound module absent", and answers true: it then ends without opening a
// window. Without the variable it does nothing and answers false.

namespace platform {

bool printFoundFilesIfAsked();

} // namespace platform
