#pragma once

#include <csignal>
#include <sys/resource.h>

// Lets writing files fail with "file too large" beyond a size, as on a full disk.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        alterHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit neu{bytes, alt_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, alterHandler_);
    }

private:
    rlimit alt_{};
    void (*alterHandler_)(int) = nullptr;
};
