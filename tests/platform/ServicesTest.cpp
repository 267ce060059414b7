// p38-services: its endpoints, the request log tests read, the admin switches, and that it
// never outlives the process that started it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "ServicesProcess.h"
#include "TempFolder.h"
#include "WebTestHelpers.h"

namespace {

// Captures standard output only; a caller that wants standard error gone redirects it in the
// command. The status is the raw value from pclose, so an exit code has to be taken out with
// WEXITSTATUS, though a raw 0 does mean a normal exit with code 0.
std::string RunAndCapture(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buf[4096];
    size_t n;
    // Appends by count, since the buffer has no terminator and the output may hold zero bytes.
    // Reading to the end before pclose keeps the command from blocking on a full pipe.
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    *status = pclose(pipe);
    return out;
}

// Reads the first three fields of Linux's /proc/PID/stat: pid, name in parentheses, state. A
// missing file makes the reads fail, which counts as gone, and so does Z, a process that has ended
// but has not been collected by its parent. The fields are split at spaces, so this works for
// process names without any.
bool ProcessGone(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, name, state;
    return !(stat >> pidText >> name >> state) || state == "Z";
}

TEST(Services, TimeConfigAndUnknownPathsAreServedAndStored) {
    p38test::TempFolder dir;
    // The length is given because the content has a zero byte in it. The temporary stream closes
    // at the end of the statement, so the file is complete before the service starts.
    std::ofstream(dir / "config.bytes", std::ios::binary) << std::string("\x01\x02\x00\xff", 4);
    p38test::ServicesProcess services(dir / "requests.db",
                                      {"--config-file", (dir / "config.bytes").string()});
    engine::WebClient client;

    // Taken before any request, so the time the service reports later can be slightly ahead of it;
    // the comparison below allows five seconds.
    auto now = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    struct Case {
        const char* what;
        std::string path;
        long status;
        std::string body;  // expected reply body, "*" for "not checked"
        const char* endpoint;
    } cases[] = {
        {"time", "/time", 200, "*", "time"},
        {"config under a prefix", "/cdn/p38/RouletteSettings/config_120.bytes", 200,
         std::string("\x01\x02\x00\xff", 4), "config"},
        {"config at the root", "/RouletteSettings/config_120.bytes", 200,
         std::string("\x01\x02\x00\xff", 4), "config"},
        {"other data version", "/RouletteSettings/config_119.bytes", 404, "*", "config"},
        {"unknown path with a query", "/v1/Login?x=1&y=%20", 404, "*", "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = client.Get(services.Url(c.path));
        p38test::Await(client, r);
        EXPECT_EQ(r->Status(), c.status);
        if (c.body != "*") {
            EXPECT_EQ(r->Text(), c.body);
        }
    }
    auto log = p38test::AdminRequests(client, services.Url("/admin/requests"));
    // The log holds one entry for each row of the table, in the order the requests were sent. The
    // checks below use the same index for both.
    ASSERT_EQ(log.size(), std::size(cases)) << log.dump();
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i]["endpoint"], cases[i].endpoint) << i;
        EXPECT_EQ(log[i]["method"], "GET");
    }
    EXPECT_EQ(log[4]["path"], "/v1/Login");
    // The query is stored apart from the path and just as it was sent, with %20 still escaped.
    EXPECT_EQ(log[4]["query"], "x=1&y=%20");

    auto time = client.Get(services.Url("/time"));
    p38test::Await(client, time);
    EXPECT_NEAR(std::stoll(time->Text()), now, 5);

    // Filters, the fixed clock and clearing.
    EXPECT_EQ(
        p38test::AdminRequests(client, services.Url("/admin/requests?endpoint=config")).size(), 3u);
    // This id belongs to the last table row, as the log was fetched before the extra request for
    // the time. Asking for entries after it therefore gives just that one request; the id itself
    // is not included, and the calls to the admin pages do not show up.
    int64_t lastId = log.back()["id"];
    EXPECT_EQ(p38test::AdminRequests(
                  client, services.Url("/admin/requests?after=" + std::to_string(lastId)))
                  .size(),
              1u);
    // From here on the service reports this fixed time instead of the system's.
    EXPECT_EQ(p38test::AdminPost(client, services.Url("/admin/time"), "unix=1700000000"), "ok");
    time = client.Get(services.Url("/time"));
    p38test::Await(client, time);
    EXPECT_EQ(time->Text(), "1700000000");
    EXPECT_EQ(p38test::AdminPost(client, services.Url("/admin/requests/clear")), "ok");
    EXPECT_TRUE(p38test::AdminRequests(client, services.Url("/admin/requests")).empty());
    // An unknown kind of fault does not get the "ok" that the accepted switches return.
    EXPECT_EQ(p38test::AdminPost(client, services.Url("/admin/fault"), "endpoint=time&kind=melt"),
              "");
    auto posted = client.PostForm(services.Url("/v1/Pay"), std::string("Amount=1"));
    p38test::Await(client, posted);

    // The same log from the command line, once the server is gone.
    services.Stop();
    int status = 0;
    std::string dump = RunAndCapture((p38test::BuildDir() / "p38-services").string() +
                                         " --dump-requests --db " + (dir / "requests.db").string(),
                                     &status);
    EXPECT_EQ(status, 0);
    // The last argument turns exceptions off, so output that is not JSON fails the check below,
    // with the text shown, instead of throwing.
    auto dumped = nlohmann::json::parse(dump, nullptr, false);
    ASSERT_TRUE(dumped.is_array()) << dump;
    ASSERT_EQ(dumped.size(), 1u);  // what came after the clear
    EXPECT_EQ(dumped[0]["path"], "/v1/Pay");
    EXPECT_EQ(dumped[0]["body"], "Amount=1");
}

// Reports are checked field by field; a huge field is refused like any malformed one and the
// service goes on answering.
TEST(Services, ReportFieldsOfAnySizeAreCheckedAndNoneTakesTheServiceDown) {
    p38test::TempFolder dir;
    p38test::ServicesProcess services(dir / "requests.db");
    engine::WebClient client;
    // Level comes last on purpose: a row that appends digits directly to this text makes the level
    // longer, so common + huge sends a 3 followed by a thousand sevens.
    const std::string common =
        "PackageId=com.tarnwick.games.roulette.android&ServerId=1&UserId=u1&Version=120&Lang=en"
        "&Level=3";
    const std::string huge(1000, '7');  // under the field limit: the parsers see it
    // The rows with 1,000 digits stay below the limit of 1024 bytes and must fail in the number
    // parsing, while the 1 MB ones are stopped by the limit, which names the field. The amount of
    // twenty nines exceeds even the largest unsigned 64-bit number, 18446744073709551615. The user
    // id row spells out its fields because common already holds a UserId.
    struct Case {
        const char* what;
        std::string path, form;
        long status;
        std::string reply;
    } cases[] = {
        {"a coin item", "/report/v1/CoinItem", common + "&LostCoin=Coin:100:-5&LostReason=Bet", 200,
         "OK"},
        {"a 1,000-digit coin amount", "/report/v1/CoinItem",
         common + "&LostCoin=Coin:" + huge + "x:1&LostReason=Bet", 400, "LostCoin malformed"},
        {"a 1,000-digit level", "/report/v1/CoinItem",
         common + huge + "&GainCoin=Coin:1:1&GainReason=Bonus", 400, "Level is not a number"},
        {"a 1,000-digit coin count", "/report/v1/CoinItem",
         common + "&GainCoin=Coin:" + huge + ":1&GainReason=Bonus", 400, "GainCoin malformed"},
        {"an amount past 64 bits", "/report/v1/CoinItem",
         common + "&GainCoin=Coin:1:99999999999999999999&GainReason=Bonus", 400,
         "GainCoin malformed"},
        {"a 1 MB reason", "/report/v1/CoinItem",
         common + "&LostCoin=Coin:1:-5&LostReason=" + std::string(1 << 20, 'r'), 400,
         "field LostReason longer than 1024 bytes"},
        {"a 1 MB user id", "/report/v1/UserInfo",
         "PackageId=com.tarnwick.games.roulette.android&ServerId=1&Level=3&UserId=" +
             std::string(1 << 20, 'u'),
         400, "field UserId longer than 1024 bytes"},
        {"a 1,000-character pay kind", "/report/v1/Pay",
         common + "&OrderId=o1&Country=1&PayType=1&GoodsId=1&Num=1&Coin=" + huge + "-:1:1", 400,
         "Coin malformed"},
        {"a pay", "/report/v1/Pay",
         common + "&OrderId=o1&Country=1&PayType=1&GoodsId=1&Num=1&Coin=Coin_1:46000:0", 200, "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = client.PostForm(services.Url(c.path), c.form);
        p38test::Await(client, r);
        EXPECT_EQ(r->Status(), c.status);
        EXPECT_EQ(r->Text(), c.reply);
        // Asks for the time after each report, so if the service goes down the failure is shown
        // under the row that caused it.
        auto time = client.Get(services.Url("/time"));
        p38test::Await(client, time);
        EXPECT_EQ(time->Status(), 200) << "the service went down";
    }
}

// Connections that say nothing, or stop in the middle of a request, neither hold up the game's
// requests nor stay open for long.
TEST(Services, IdleAndHalfSentConnectionsNeitherDelayTheTimeNorStay) {
    p38test::TempFolder dir;
    p38test::ServicesProcess services(dir / "requests.db");
    std::vector<int> sockets;
    // The clock starts before the connections are made, so the two-second limit below covers
    // setting up all hundred as well as the answer.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(services.Port()));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        // Odd connections send the start of a request and even ones send nothing, fifty of each.
        if (i % 2) {
            const char half[] = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n";
            // Leaves out the literal's terminating zero. The blank line that ends the headers is
            // never sent, so the service cannot take the request as complete.
            ASSERT_GT(send(fd, half, sizeof half - 1, 0), 0);
        }
        sockets.push_back(fd);
    }
    engine::WebClient client;
    auto time = client.Get(services.Url("/time"));
    p38test::Await(client, time, 15);
    EXPECT_EQ(time->Status(), 200);
    // A burst of connections is queued, not dropped (a dropped one retries seconds later).
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2)
        << "the time waited behind idle connections";
    // Each of them is closed by the service once it has been quiet a while.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    size_t closed = 0;
    for (int fd : sockets) {
        pollfd p{fd, POLLIN, 0};
        char byte;
        while (std::chrono::steady_clock::now() < until) {
            // A result of 0 means the service closed the connection and a negative one that it was
            // reset; both count as closed. A positive result is a byte of some reply, which is
            // dropped before waiting on. poll gives up after 100 ms so that the deadline is looked
            // at again.
            if (poll(&p, 1, 100) == 1 && recv(fd, &byte, 1, MSG_DONTWAIT) <= 0) {
                ++closed;
                break;
            }
        }
        // Releases the test's own end, whether or not the service closed the connection in time.
        close(fd);
    }
    EXPECT_EQ(closed, sockets.size());
}

// The request log keeps the newest requests only.
TEST(Services, TheRequestLogKeepsItsLimit) {
    p38test::TempFolder dir;
    p38test::ServicesProcess services(dir / "requests.db", {"--log-limit", "3"});
    engine::WebClient client;
    // Five requests against a limit of three must leave /nothing/2 to /nothing/4, listed from the
    // oldest to the newest.
    for (int i = 0; i < 5; ++i) {
        auto r = client.Get(services.Url("/nothing/" + std::to_string(i)));
        p38test::Await(client, r);
    }
    auto log = p38test::AdminRequests(client, services.Url("/admin/requests"));
    ASSERT_EQ(log.size(), 3u) << log.dump();
    EXPECT_EQ(log[0]["path"], "/nothing/2");
    EXPECT_EQ(log[2]["path"], "/nothing/4");
}

TEST(Services, StopsWhenItsParentDies) {
    p38test::TempFolder dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // A process in between is needed because the server's parent has to die while the test lives
    // on to watch.
    pid_t middle = fork();
    if (middle == 0) {
        // The parent of the server: report its pid, then wait to be killed.
        close(fds[0]);
        // Held by a bare pointer and never deleted, so no destructor runs in this process before
        // it is killed.
        auto* services = new p38test::ServicesProcess(dir / "requests.db");
        pid_t pid = services->Pid();
        (void)!write(fds[1], &pid, sizeof pid);
        // Sleeps until the kill arrives. Should another signal end the wait, _exit keeps this copy
        // of the test program from going on to run the remaining tests.
        pause();
        _exit(0);
    }
    // The test must not keep a writing end open itself, or the read below could wait forever if
    // the middle process died before it reported.
    close(fds[1]);
    pid_t server = 0;
    ASSERT_EQ(read(fds[0], &server, sizeof server), static_cast<ssize_t>(sizeof server));
    close(fds[0]);
    // Shows that the server was running beforehand; otherwise the last check could pass for one
    // that never started.
    EXPECT_FALSE(ProcessGone(server));
    // SIGKILL cannot be caught, so the middle process has no chance to stop the server and the
    // server has to notice by itself.
    kill(middle, SIGKILL);
    waitpid(middle, nullptr, 0);
    // The server is not a child of the test, so waitpid cannot wait for it and its state is polled
    // every 10 ms instead.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ProcessGone(server) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ProcessGone(server));
}

TEST(Services, BadCommandLinesAreRefused) {
    const std::string exe = (p38test::BuildDir() / "p38-services").string();
    // From "--port 70000" on, each line has both required options and one thing wrong: a port
    // above 65535, an unknown option, a folder that does not exist, an origin with a trailing
    // slash, without a scheme or left out, or a limit of zero. The lines before it lack an option
    // or give a port that is not a number.
    for (const std::string args :
         {"", "--port 1", "--db /tmp/x.db", "--port x --db /tmp/x.db",
          "--port 70000 --db /tmp/x.db", "--port 1 --db /tmp/x.db --bogus",
          "--port 1 --db /tmp/x.db --static-dir /nonexistent/site",
          "--port 1 --db /tmp/x.db --allow-origin http://127.0.0.1:8000/",
          "--port 1 --db /tmp/x.db --allow-origin 127.0.0.1:8000",
          "--port 1 --db /tmp/x.db --allow-origin", "--port 1 --db /tmp/x.db --log-limit 0"}) {
        int status = 0;
        RunAndCapture(exe + " " + args + " 2>/dev/null", &status);
        // The exact code matters: a shell that cannot find the program returns 127, which must not
        // pass for a refusal.
        EXPECT_EQ(WEXITSTATUS(status), 2) << args;
    }
}

TEST(Services, HelpPrintsTheUsage) {
    int status = 0;
    const std::string out =
        RunAndCapture((p38test::BuildDir() / "p38-services").string() + " --help", &status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Only standard output is captured, so the help has to be printed there. Searching for the
    // first usage line leaves the rest of the text free to change.
    EXPECT_NE(out.find("usage: p38-services --port N --db FILE"), std::string::npos) << out;
}

}  // namespace
