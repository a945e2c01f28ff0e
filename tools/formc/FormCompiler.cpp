// formc <input.txt> <output.bin>: compiles a text form into the binary form stream.
// Errors go to stderr as "<file>:<line>: <message>", the shape compilers use, so that editors and
// IDEs jump to the line; the exit code is then 1 and no output file is left behind.
#include "Exceptions.h"
#include "FormStream.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool ReadWholeFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return !in.bad();
}

// Writes through a temporary file, so that a failed run never leaves a partial output that a
// build would take as up to date.
bool WriteWholeFile(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(contents.data(), std::streamsize(contents.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// The parser's messages begin "Line <n>: "; turn that into "<file>:<n>: ".
std::string Located(const std::string& file, const std::string& message) {
    const std::string prefix = "Line ";
    if (message.compare(0, prefix.size(), prefix) == 0) {
        const std::size_t digitsEnd = message.find_first_not_of("0123456789", prefix.size());
        if (digitsEnd != std::string::npos && digitsEnd > prefix.size() && message.compare(digitsEnd, 2, ": ") == 0)
            return file + ":" + message.substr(prefix.size(), digitsEnd - prefix.size()) + ": " +
                   message.substr(digitsEnd + 2);
    }
    return file + ": " + message;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: formc <input.txt> <output.bin>\n";
        return 1;
    }
    const std::string input = argv[1];
    const std::string output = argv[2];

    std::string text;
    if (!ReadWholeFile(input, text)) {
        std::cerr << input << ": cannot read the file\n";
        return 1;
    }
    std::string binary;
    try {
        binary = WriteBinaryForm(ParseTextForm(text));
    } catch (const Exception& error) {
        std::cerr << Located(input, error.Message) << "\n";
        return 1;
    }
    if (!WriteWholeFile(output, binary)) {
        std::cerr << output << ": cannot write the file\n";
        return 1;
    }
    return 0;
}
