#pragma once
// Damaged and unusual settings files, generated from a seed so that any failure can be replayed: the
// same kind and seed give the same bytes on every machine. Each file carries lines of the user's own
// (comments, keys the program does not know, a section of another program) that must survive every
// write the program makes. Pure: no Windows here.
#include <cstdint>
#include <string>
#include <vector>

namespace hostile {

enum class Shape {
    file,      // an ordinary file
    readOnly,  // the same, marked read-only
    folder,    // a folder where the file should be
};

enum class Encoding { ansi, utf8Bom, utf16le, utf16be };

struct File {
    std::string kind;
    std::string bytes;
    Shape shape = Shape::file;
    Encoding encoding = Encoding::ansi;
    // Lines that every write must leave in place, as text (UTF-8), without line ends.
    std::vector<std::string> keep;
};

// The kinds, in a fixed order; one of each is started through the real program.
const std::vector<std::string>& kinds();
File make(size_t kind, uint32_t seed);

// The seed kept with the tests (tests/reliability/seed.txt), mixed with a case number.
uint32_t caseSeed(uint32_t base, uint32_t n);

// The file's text as lines (UTF-8), whatever its encoding and line ends (CRLF, LF or CR).
std::vector<std::string> lines(const std::string& bytes, Encoding encoding);
// The kept lines that are missing from the file.
std::vector<std::string> missing(const File& f, const std::string& bytesNow);

}  // namespace hostile
