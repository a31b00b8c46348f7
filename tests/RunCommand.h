#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

// What a shell command printed on standard output and its exit code (-1 when it did not exit).
struct CommandOutcome {
    int code = -1;
    std::string out, err;
};

inline CommandOutcome RunCommand(const std::string& commandLine) {
    CommandOutcome r;
    FILE* p = popen(commandLine.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
