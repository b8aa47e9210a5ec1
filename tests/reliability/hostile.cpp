/*
 * Each kind of damaged settings file comes from a named maker in a fixed table, driven by a small
 * seeded generator. Most makers build their text through Body, which records each line it is told
 * to keep next to the text and encodes the joined lines once in done(). make() runs one maker on a
 * fresh generator seeded by caseSeed() or the caller. When the program has run, lines() decodes
 * the file's new bytes whatever their byte-order mark and line ends, and missing() looks up each
 * recorded kept line among them.
 */
#include "hostile.h"

#include "settings/settings_keys.h"

#include <algorithm>
#include <functional>

namespace hostile {

namespace {

// splitmix32-style: small, and the same everywhere (the standard distributions are not).
struct Rng {
    uint32_t s;
    // Each call first advances the state by a fixed step and then scrambles a copy, so the output
    // depends only on the seed and the number of earlier calls.
    uint32_t next() {
        uint32_t z = (s += 0x9E3779B9u);
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return z ^ (z >> 16);
    }
    // below(0) returns 0 without drawing, so the state stays unchanged; otherwise the result is
    // next() modulo n, so below(26) gives 0 to 25.
    uint32_t below(uint32_t n) { return n ? next() % n : 0; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[below(uint32_t(v.size()))]; }
    std::string word(size_t n) {
        std::string w;
        for (size_t i = 0; i < n; ++i) w += char('a' + below(26));
        return w;
    }
    // Digits come from the low nibble first: a draw of 0x12345678 gives "87654321", always eight
    // characters.
    std::string hex() {
        static const char d[] = "0123456789abcdef";
        std::string h;
        for (uint32_t v = next(), i = 0; i < 8; ++i, v >>= 4) h += d[v & 15];
        return h;
    }
};

// The exact header the well-formed makers write; the table's other header variants differ from it
// only in letter case, a missing bracket or surrounding blanks.
const char kSection[] = "[Software\\Orvelle]";

// Built afresh on each call, in the order of the program's own key table, so keys() always emits
// keys in that order.
std::vector<std::string> keyNames() {
    std::vector<std::string> names;
    for (size_t i = 0; i < orvelle::kSettingKeyCount; ++i) names.push_back(orvelle::kSettingKeys[i].name);
    return names;
}

// Fifteen names treated as numbers by the "position far away" and "a mix of everything" makers;
// the lookup is a linear scan of a vector built once.
bool numericKey(const std::string& k) {
    static const std::vector<std::string> n = {
        "gaugeSize",      "opacity",         "maximiseFormX",   "maximiseFormY",   "landscapeHoffset",
        "landscapeYoffset", "portraitHoffset", "portraitYoffset", "prefsFontSize",   "prefsFontColour",
        "windowLevel",    "hidingTime",      "aspectHidden",    "formXPos",        "formYPos"};
    return std::find(n.begin(), n.end(), k) != n.end();
}

// Texts that have broken number readers somewhere.
const std::vector<std::string>& badNumbers() {
    // Built once; only "a mix of everything" draws from it, for about half of its numeric keys.
    static const std::vector<std::string> v = {
        "abc", "-1", "-2147483649", "2147483648", "1e308", "1e400", "-1e30", "NaN", "nan", "-nan", "inf",
        "-Infinity", "1e3", "2.5E-3", "1e", "e5", "0x1F", "+25", "  25  ", "25abc", "99999999999999999999999",
        "\"25\"", "'25'", "1,5", "..5", "-", ".", "%d%s%n", "\xD9\xA3", "4294967296", "-0", "1e-400"};
    return v;
}

// A file under construction: lines joined by a line end, encoded at the end.
struct Body {
    // Text lines without line ends; done() joins them with eol.
    std::vector<std::string> lines;
    std::string eol = "\r\n";
    bool finalEol = true;
    // Collects the kept lines and the chosen encoding; done() fills in its bytes and returns a
    // copy.
    File f;

    void line(const std::string& l) { lines.push_back(l); }
    // Goes into the text and into f.keep, so missing() will demand it; line() adds text only.
    void kept(const std::string& l) {
        lines.push_back(l);
        f.keep.push_back(l);
    }
    // The user's own lines: a comment before the section, a key the program does not know inside it,
    // and another program's section after it.
    void userHead(Rng& r) { kept("; my own note " + r.hex()); }
    void userKey(Rng& r) { kept("myOwnKey" + r.hex() + "=kept " + r.hex()); }
    void userTail(Rng& r) {
        const std::string h = r.hex();
        kept("[Another Program " + h + "]");
        kept("colour=" + h);
    }
    // A key is left out when below(4) is 0, so about three in four appear. value() runs only for
    // included keys and draws from the same generator, so adding or removing a draw shifts all
    // later output for that seed.
    void keys(Rng& r, const std::function<std::string(const std::string&)>& value) {
        for (const std::string& k : keyNames())
            if (r.below(4) != 0) line(k + "=" + value(k));
    }
    File done() {
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) {
            text += lines[i];
            // The line end follows every line but the last, and the last too unless finalEol is
            // false: {"a","b"} with CRLF and no final end gives "a\r\nb".
            if (i + 1 < lines.size() || finalEol) text += eol;
        }
        switch (f.encoding) {
        case Encoding::ansi:
            // Bytes start empty here, so this is the text as it stands.
            f.bytes += text;
            break;
        case Encoding::utf8Bom:
            f.bytes = "\xEF\xBB\xBF" + text;
            break;
        case Encoding::utf16le:
        case Encoding::utf16be: {
            // The kept lines are ASCII; other text is widened byte by byte, as Latin-1.
            const bool le = f.encoding == Encoding::utf16le;
            // A byte-order mark, then each byte as two: 'A' becomes "A\0" little-endian and "\0A"
            // big-endian.
            f.bytes = le ? "\xFF\xFE" : "\xFE\xFF";
            for (unsigned char c : text) {
                f.bytes += le ? char(c) : '\0';
                f.bytes += le ? '\0' : char(c);
            }
            break;
        }
        }
        return f;
    }
};

// A plain file with the user's lines and every key given by `value`.
File plain(Rng& r, const std::function<std::string(const std::string&)>& value, Body b = {}) {
    // Taken by value, so a caller's eol, finalEol or encoding set on b carry into the result.
    // Order: comment, section header, user key, program keys, another user key, then another
    // program's section.
    b.userHead(r);
    b.line(kSection);
    b.userKey(r);
    b.keys(r, value);
    b.userKey(r);
    b.userTail(r);
    return b.done();
}

// With nul false, a NUL byte becomes 0x01, but CR and LF bytes can still appear and split the
// noise into several lines.
std::string noise(Rng& r, size_t n, bool nul) {
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        char c = char(r.below(256));
        if (!nul && c == '\0') c = '\x01';
        s += c;
    }
    return s;
}

struct Kind {
    const char* name;
    std::function<File(Rng&)> make;
};

// Built once; a kind's number is its index here, and kinds(), make() and the number passed to
// reltool all rely on it, so inserting an entry renumbers every later kind.
const std::vector<Kind>& table() {
    static const std::vector<Kind> t = {
        {"binary noise", [](Rng& r) { File f; f.bytes = noise(r, 200 + r.below(4000), true); return f; }},
        {"binary noise around the user's lines", [](Rng& r) {
             // Noise without NUL bytes or line ends inside the user's lines: the lines themselves stand apart.
             Body b;
             // Noise lines go through line(), not kept(), so nothing in them is checked
             // afterwards.
             b.line(noise(r, 300, false));
             b.userHead(r);
             b.line(kSection);
             b.userKey(r);
             b.line(noise(r, 300, false));
             b.userTail(r);
             return b.done();
         }},
        {"no section", [](Rng& r) {
             Body b;
             b.userHead(r);
             b.keys(r, [&](const std::string&) { return std::to_string(r.below(3)); });
             return b.done();
         }},
        {"section twice", [](Rng& r) {
             Body b;
             b.userHead(r);
             b.line(kSection);
             b.userKey(r);
             // The same key is set in each copy of the section, 40 in the first and 90 in the
             // second, before the ordinary keys follow in the second.
             b.line("gaugeSize=40");
             b.line(kSection);
             b.userKey(r);
             b.line("gaugeSize=90");
             b.keys(r, [&](const std::string&) { return std::to_string(r.below(3)); });
             b.userTail(r);
             return b.done();
         }},
        {"section in other letter case", [](Rng& r) {
             Body b;
             b.userHead(r);
             b.line("[SOFTWARE\\orvelle]");
             b.userKey(r);
             b.keys(r, [&](const std::string&) { return std::to_string(r.below(3)); });
             return b.done();
         }},
        {"section header unterminated", [](Rng& r) {
             Body b;
             b.userHead(r);
             b.line("[Software\\Orvelle");
             b.keys(r, [&](const std::string&) { return std::to_string(r.below(3)); });
             b.userTail(r);
             return b.done();
         }},
        {"section header with blanks", [](Rng& r) {
             Body b;
             b.userHead(r);
             b.line("   [Software\\Orvelle]   ");
             b.userKey(r);
             b.keys(r, [&](const std::string&) { return " " + std::to_string(r.below(3)) + " "; });
             return b.done();
         }},
        {"600-character values", [](Rng& r) { return plain(r, [&](const std::string&) { return r.word(600); }); }},
        {"100,000-character values", [](Rng& r) {
             return plain(r, [&](const std::string& k) {
                 // Only these three keys get 100,000 letters; every other key is "1", which keeps
                 // the file's size bounded.
                 return k == "dblClickCommand" || k == "gaugeSize" || k == "prefsFont" ? r.word(100000) : "1";
             });
         }},
        {"600-character key names", [](Rng& r) {
             Body b;
             b.line(kSection);
             // The long key line is kept, so it must survive, while the program's keys follow it
             // untracked.
             b.kept(r.word(600) + "=" + r.hex());
             b.keys(r, [&](const std::string&) { return "1"; });
             return b.done();
         }},
        {"every key non-numeric", [](Rng& r) { return plain(r, [&](const std::string&) { return r.word(1 + r.below(9)); }); }},
        {"huge numbers", [](Rng& r) {
             return plain(r, [&](const std::string&) {
                 return r.pick(std::vector<std::string>{"1e308", "99999999999999999999999", "2147483648", "4294967296",
                                                        "3.4e38", "1e39"});
             });
         }},
        {"negative numbers", [](Rng& r) {
             return plain(r, [&](const std::string&) {
                 return r.pick(std::vector<std::string>{"-1", "-2147483649", "-1e30", "-0", "-32769", "-100"});
             });
         }},
        {"NaN and infinity", [](Rng& r) {
             return plain(r, [&](const std::string&) {
                 return r.pick(std::vector<std::string>{"NaN", "nan", "-nan", "inf", "-Infinity", "1.#INF", "1.#QNAN"});
             });
         }},
        {"exponent forms", [](Rng& r) {
             return plain(r, [&](const std::string&) {
                 return r.pick(std::vector<std::string>{"1e3", "2.5E-3", "1e", "e5", "1e+400", "1e-400", "25E0", "-3e2"});
             });
         }},
        {"hex, signs and trailing text", [](Rng& r) {
             return plain(r, [&](const std::string&) {
                 return r.pick(std::vector<std::string>{"0x1F", "+25", "  25  ", "25abc", "1,5", "..5", "-", "."});
             });
         }},
        {"quoted values", [](Rng& r) {
             return plain(r, [&](const std::string&) {
                 return r.pick(std::vector<std::string>{"\"25\"", "'25'", "\"\"", "\"", "\"a\"b\""});
             });
         }},
        {"LF line ends", [](Rng& r) { Body b; b.eol = "\n"; return plain(r, [&](const std::string&) { return "1"; }, b); }},
        {"CRLF line ends", [](Rng& r) { Body b; b.eol = "\r\n"; return plain(r, [&](const std::string&) { return "1"; }, b); }},
        {"CR line ends", [](Rng& r) { Body b; b.eol = "\r"; return plain(r, [&](const std::string&) { return "1"; }, b); }},
        {"no line end after the last line", [](Rng& r) {
             Body b;
             b.finalEol = false;
             return plain(r, [&](const std::string&) { return "0"; }, b);
         }},
        {"UTF-8 byte-order mark", [](Rng& r) {
             Body b;
             b.f.encoding = Encoding::utf8Bom;
             return plain(r, [&](const std::string&) { return "1"; }, b);
         }},
        {"UTF-16 byte-order mark", [](Rng& r) {
             Body b;
             b.f.encoding = Encoding::utf16le;
             return plain(r, [&](const std::string&) { return "1"; }, b);
         }},
        {"UTF-16 big-endian byte-order mark", [](Rng& r) {
             Body b;
             b.f.encoding = Encoding::utf16be;
             return plain(r, [&](const std::string&) { return "1"; }, b);
         }},
        {"UTF-8 text in values", [](Rng& r) {
             return plain(r, [&](const std::string&) {
                 return r.pick(std::vector<std::string>{"Zo\xC3\xAB", "\xE5\xBC\xA0\xE4\xBC\x9F", "\xF0\x9F\x8C\x8D",
                                                        "\xD9\xA3"});
             });
         }},
        {"bytes above 127 that are no UTF-8", [](Rng& r) {
             return plain(r, [&](const std::string&) { return std::string("\xE9\xFF\xA0\x80") + r.word(3); });
         }},
        {"control characters in values", [](Rng& r) {
             return plain(r, [&](const std::string&) { return std::string("1\t\x01\x7F\x1B") + r.word(2); });
         }},
        {"format directives in values", [](Rng& r) { return plain(r, [&](const std::string&) { return "%s%n%d%x"; }); }},
        {"empty file", [](Rng&) { return File{}; }},
        {"blank lines only", [](Rng& r) {
             File f;
             f.bytes = std::string(1 + r.below(50), '\n') + "   \r\n\t\r\n";
             return f;
         }},
        {"comments only", [](Rng& r) {
             Body b;
             for (int i = 0; i < 5; ++i) b.kept("; note " + r.hex());
             b.kept("# hash note " + r.hex());
             return b.done();
         }},
        {"lines without an equals sign", [](Rng& r) {
             Body b;
             b.line(kSection);
             b.kept("justAWord" + r.hex());
             b.keys(r, [&](const std::string&) { return "1"; });
             b.kept("another line " + r.hex());
             return b.done();
         }},
        {"equals sign first and many", [](Rng& r) {
             Body b;
             b.line(kSection);
             b.userKey(r);
             b.line("=" + r.word(5));
             b.keys(r, [&](const std::string&) { return "a=b=c"; });
             return b.done();
         }},
        {"every key empty", [](Rng& r) { return plain(r, [&](const std::string&) { return ""; }); }},
        {"every key twice", [](Rng& r) {
             Body b;
             b.line(kSection);
             b.userKey(r);
             b.keys(r, [&](const std::string&) { return "1"; });
             // The second pass draws its own one-in-four drops, so a key may appear in both
             // passes, in one, or in neither.
             b.keys(r, [&](const std::string&) { return "abc"; });
             return b.done();
         }},
        {"3,000 keys of the user's", [](Rng& r) {
             Body b;
             b.line(kSection);
             for (int i = 0; i < 3000; ++i) {
                 // Cases 0, 300, ..., 2700 give ten kept user keys; the other 2,990 bulk lines are
                 // not tracked.
                 if (i % 300 == 0) b.userKey(r);
                 else b.line("bulk" + std::to_string(i) + "=" + r.word(8));
             }
             b.keys(r, [&](const std::string&) { return "1"; });
             return b.done();
         }},
        {"200 sections", [](Rng& r) {
             Body b;
             for (int i = 0; i < 200; ++i) {
                 // Two hundred small sections, s0 to s199, each with k=i, come before the
                 // program's section; none of them is kept.
                 b.line("[s" + std::to_string(i) + "]");
                 b.line("k=" + std::to_string(i));
             }
             b.line(kSection);
             b.userKey(r);
             b.keys(r, [&](const std::string&) { return "1"; });
             b.userTail(r);
             return b.done();
         }},
        {"position far away", [](Rng& r) {
             return plain(r, [&](const std::string& k) -> std::string {
                 if (k == "widgetLandscape" || k == "widgetPortrait") return "1";
                 // Numeric keys other than size and opacity get far-off positions; the two
                 // orientation keys stay at "1".
                 if (numericKey(k) && k != "gaugeSize" && k != "opacity")
                     return r.pick(std::vector<std::string>{"1e9", "-1e9", "32768", "-32769", "99999"});
                 return "1";
             });
         }},
        {"choices out of range", [](Rng& r) {
             return plain(r, [&](const std::string&) {
                 return r.pick(std::vector<std::string>{"7", "-3", "2", "5", "yes", "TRUE", "on"});
             });
         }},
        {"size and opacity at their limits", [](Rng& r) {
             return plain(r, [&](const std::string& k) -> std::string {
                 if (k == "gaugeSize") return r.pick(std::vector<std::string>{"0", "-50", "1000000", "4.9", "120.01"});
                 if (k == "opacity") return r.pick(std::vector<std::string>{"1", "-100", "1000", "0.001", "101"});
                 return "0";
             });
         }},
        {"hidden, with an unhide request", [](Rng& r) {
             return plain(r, [&](const std::string& k) -> std::string {
                 if (k == "widgetHidden") return "1";
                 if (k == "unhide") return "true";
                 return "1";
             });
         }},
        {"first run in other words", [](Rng& r) {
             return plain(r, [&](const std::string& k) -> std::string {
                 return k == "firstTimeRun" ? r.pick(std::vector<std::string>{"TRUE", "True", "1", "yes", ""}) : "0";
             });
         }},
        {"paths and commands", [](Rng& r) {
             return plain(r, [&](const std::string& k) -> std::string {
                 return k == "dblClickCommand" || k == "openFile" || k == "defaultEditor"
                            ? std::string(300, '\\') + "C:\\does\\not\\exist\\" + r.word(8) + ".exe %1 \"\""
                            : "1";
             });
         }},
        {"a mix of everything", [](Rng& r) {
             return plain(r, [&](const std::string& k) {
                 return numericKey(k) && r.below(2) ? r.pick(badNumbers()) : r.word(r.below(20));
             });
         }},
        {"folder where the file should be", [](Rng&) {
             File f;
             f.shape = Shape::folder;
             return f;
         }},
        {"read-only file", [](Rng& r) {
             File f = plain(r, [&](const std::string& k) -> std::string {
                 return k == "firstTimeRun" ? "true" : k == "gaugeSize" ? "60" : "1";
             });
             // reltool check also requires the bytes of a read-only file to stay exactly as made.
             f.shape = Shape::readOnly;
             return f;
         }},
        {"read-only file, no section", [](Rng& r) {
             Body b;
             b.userHead(r);
             b.kept("loose=line " + r.hex());
             File f = b.done();
             f.shape = Shape::readOnly;
             return f;
         }},
    };
    return t;
}

}  // namespace

const std::vector<std::string>& kinds() {
    // Filled once from the table's names, so kinds()[i] names the file make(i, seed) produces.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Kind& k : table()) n.push_back(k.name);
        return n;
    }();
    return names;
}

File make(size_t kind, uint32_t seed) {
    Rng r{seed};
    // at() throws std::out_of_range for an unknown kind before the unchecked [] on the next line
    // runs.
    File f = table().at(kind).make(r);
    f.kind = table()[kind].name;
    return f;
}

uint32_t caseSeed(uint32_t base, uint32_t n) {
    // The case number is multiplied and XORed into the base, and the mix goes through one
    // generator step, so each case gets its own seed from the kept base.
    Rng r{base ^ (n * 0x01000193u)};
    return r.next();
}

std::vector<std::string> lines(const std::string& bytes, Encoding encoding) {
    std::string text;
    // UTF-16 is chosen when the encoding says so or the bytes open with either UTF-16 mark, so a
    // file made as ANSI but rewritten with such a mark is still decoded.
    if (encoding == Encoding::utf16le || encoding == Encoding::utf16be ||
        (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))) {
        // Byte order comes from the first byte alone; anything not opening with 0xFF is read as
        // big-endian.
        const bool le = bytes.size() >= 2 && bytes[0] == '\xFF';
        // Starts at index 2 to skip the mark; an odd trailing byte is dropped.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const unsigned v = le ? unsigned((unsigned char)bytes[i]) | unsigned((unsigned char)bytes[i + 1]) << 8
                                  : unsigned((unsigned char)bytes[i + 1]) | unsigned((unsigned char)bytes[i]) << 8;
            // The kept lines are ASCII; anything wider is kept as a placeholder.
            text += v < 0x80 ? char(v) : '?';
        }
    } else {
        // A UTF-8 mark is stripped; other text passes through unchanged.
        text = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
    }
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // CR, LF and CRLF each end one line, so "a\r\nb\rc\n\nd" gives "a", "b", "c", an empty
        // line and "d".
        if (c == '\r' || c == '\n') {
            out.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    // A last line without a line end is kept only when it has text, so a file ending in a line end
    // yields no extra empty line.
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::vector<std::string> missing(const File& f, const std::string& bytesNow) {
    const std::vector<std::string> now = lines(bytesNow, f.encoding);
    std::vector<std::string> gone;
    // Each kept line needs only one exact match anywhere in the file, so duplicates in keep are
    // satisfied by one occurrence and the line's position is not checked.
    for (const std::string& k : f.keep)
        if (std::find(now.begin(), now.end(), k) == now.end()) gone.push_back(k);
    return gone;
}

}  // namespace hostile
