// p38-services: the local web services the game talks to in development and tests (time,
// configuration, report, tracing and user center), and the browser build's files on the same
// origin. See ServiceHost.h and ServiceOptions.h. It stops on SIGTERM/SIGINT and when the process
// that started it dies.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "ConfigService.h"
#include "RedirectService.h"
#include "ReportDatabase.h"
#include "ReportService.h"
#include "RequestLog.h"
#include "ServiceHost.h"
#include "ServiceOptions.h"
#include "TimeService.h"
#include "UserCenterService.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = services::ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "p38-services: " << error << "\n" << services::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << services::Usage();
        return 0;
    }
    try {
        services::RequestLog log(options->dbFile, options->logLimit);
        if (options->dumpRequests) {
            std::cout << log.List(0, "").dump(2, ' ', false,
                                              nlohmann::json::error_handler_t::replace)
                      << "\n";
            return 0;
        }

        // Die with the parent (a test that crashed must not leave us running). The getppid
        // check covers a parent that died before prctl took effect.
        pid_t parent = getppid();
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) return 0;

        // Signals are taken by one thread with sigwait, so stopping the server is not done
        // inside a signal handler. Blocked before the server starts its threads.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGTERM);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        signal(SIGPIPE, SIG_IGN);

        services::ServiceHost host(log);
        services::RegisterTimeService(host);
        services::RegisterConfigService(host, options->configFile);
        services::RegisterRedirectService(host);
        services::ReportDatabase reports(options->dbFile);
        services::RegisterReportService(host, reports);
        services::RegisterUserCenterService(host, reports);
        if (!options->staticDir.empty())
            host.SetSite(std::make_unique<services::StaticSite>(options->staticDir));
        host.SetCors(services::CorsPolicy(options->allowedOrigins));
        int port = host.Bind(options->port, options->listenAddress);
        if (port < 0) {
            std::cerr << "p38-services: cannot listen on " << options->listenAddress << ":"
                      << options->port << "\n";
            return 1;
        }
        std::atomic<bool> finished{false};
        std::thread stopper([&] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            host.Stop();
            // The server waits for idle keep-alive connections to time out; a test stopping us
            // should not. Every stored request is already committed, so leaving is safe.
            for (int i = 0; i < 30 && !finished; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!finished) _exit(0);
        });
        std::printf("listening %s:%d\n", options->listenAddress.c_str(), port);
        std::fflush(stdout);
        host.Run();
        finished = true;
        // Run also returns if the server fails; wake the stopper so it can be joined.
        kill(getpid(), SIGTERM);
        stopper.join();
    } catch (const std::exception& e) {
        std::cerr << "p38-services: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
