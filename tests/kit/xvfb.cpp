// Starting a virtual X server for a test: the display number it names.
#include "kit/xvfb.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

int Kit_Read_Display(int fd, pid_t server, int seconds) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) > 0) {
            char buffer[32];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) return -1;
            text.append(buffer, static_cast<std::size_t>(n));
            if (text.find('\n') != std::string::npos) return std::atoi(text.c_str());
        }
        int status;
        if (waitpid(server, &status, WNOHANG) == server) return -1;
    }
    return -1;
}
