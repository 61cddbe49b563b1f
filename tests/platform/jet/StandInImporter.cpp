// A stand-in for raldoria-jet-import that misbehaves on purpose, so that
// the tests can show the program survives each way an importer can end.
// What it does is chosen by the name of the file it is given:
//   *crash*    dies of SIGSEGV
//   *hang*     closes its output and sleeps for ever
//   *spin*     keeps its output open and loops for ever
//   *hog*      takes memory until none is left
//   *chatter*  floods both streams, then fails with a last line of report
//   *silent*   fails saying nothing
//   *idle*     ends as if all went well, without writing the copy

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string name = argv[1];
    auto is = [&](const char* mode) { return name.find(mode) != std::string::npos; };
    if (is("crash")) {
        raise(SIGSEGV);
    } else if (is("hang")) {
        std::fclose(stdout);
        std::fclose(stderr);
        for (;;) pause();
    } else if (is("spin")) {
        volatile unsigned long n = 0;
        for (;;) n = n + 1;
    } else if (is("hog")) {
        std::vector<char*> blocks;
        for (;;) {
            char* block = new char[1 << 20];
            std::memset(block, 1, 1 << 20);
            blocks.push_back(block);
        }
    } else if (is("chatter")) {
        std::string line(1000, 'x');
        for (int i = 0; i < 2000; ++i) {
            std::fprintf(stdout, "%s\n", line.c_str());
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        std::printf("файл повреждён: последняя строка\n");
        return 5;
    } else if (is("silent")) {
        return 5;
    } else if (is("idle")) {
        return 0;  // a success without a copy
    }
    return 1;
}
