// Entry point of the vexa executable: parse the command line and run the application.

#include "app/CommandLine.h"

#include <cstdio>

int main(int argc, char** argv) {
    Vexa::ParseResult parsed = Vexa::ParseCommandLine(argc, argv);
    if (parsed.exitCode) {
        std::fputs(parsed.output.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    std::printf("vexa: the frame loop is not built yet\n");
    return 0;
}
