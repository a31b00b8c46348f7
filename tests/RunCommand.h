#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

// What a shell command printed on standard output and on standard error (what the command line does
// not redirect itself), and its exit code (-1 when it did not exit).
struct CommandOutcome {
    int code = -1;
    std::string out, err;
};

inline CommandOutcome RunCommand(const std::string& commandLine) {
    CommandOutcome r;
    char errFile[] = "/tmp/lanehold-stderr-XXXXXX";
    int fd = mkstemp(errFile);
    if (fd < 0) return r;
    close(fd);
    FILE* p = popen(("( " + commandLine + " ) 2>'" + errFile + "'").c_str(), "r");
    if (p) {
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
        int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errFile);
        r.err.assign(std::istreambuf_iterator<char>(in), {});
    }
    unlink(errFile);
    return r;
}
