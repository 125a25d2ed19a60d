// Starting a virtual X server for a test: the display number the server
// names when it is ready.
#pragma once
#include <sys/types.h>

// The display number a starting Xvfb writes to the pipe of -displayfd (fd:
// the pipe's reading end), -1 when the server (pid server) ends or says
// nothing within the seconds. Xvfb takes a free number itself, so tests
// running side by side never share a server.
int Kit_Read_Display(int fd, pid_t server, int seconds);
