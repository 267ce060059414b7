// The web client against p38-services on loopback: replies and every kind of failure, each
// finishing while the frame loop keeps polling without ever blocking in a poll.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fcntl.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "ServicesProcess.h"
#include "TempFolder.h"
#include "WebTestHelpers.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/net/WaitForRequest.h"
#include "engine/net/WebClient.h"

namespace {

using engine::WebError;

// Runs a web client against a server process that the fixture starts anew for each test. A test
// sets up a fault or a config file, starts a request, pumps Poll through Await until the request
// is done, then checks its kind of error, text and status. Tests of what was sent read the
// server's own request log back through the same client. Two tests go beyond that server: one runs
// requests inside a routine, one starts an openssl server with its own certificate. The limit here
// bounds a single Poll at 1.5 s, half of the shortest time-out used, 3 s.
constexpr double kMaxPollMs = 1500;

// A loopback port with nothing listening on it.
int FreePort() {
    // The address keeps port 0, so bind lets the kernel pick an unused port and getsockname reads
    // back which one it was.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // Closing the socket, which never listened, leaves the port refusing connections. The number
    // is not reserved after this, so callers use it straight away.
    close(fd);
    return ntohs(addr.sin_port);
}

// Gives each test its own folder, server process and client, so request logs and faults do not
// carry over from one test to the next.
class WebClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        config_ = dir_ / "config.bytes";
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the server is started with this path.
        std::ofstream(config_, std::ios::binary) << "enciphered";
        services_ = std::make_unique<p38test::ServicesProcess>(
            dir_ / "requests.db", std::vector<std::string>{"--config-file", config_.string()});
    }
    // Opening the stream truncates the file, so each call replaces the whole content, and an empty
    // string leaves an empty file.
    void SetConfig(const std::string& bytes) { std::ofstream(config_, std::ios::binary) << bytes; }
    std::string Url(const std::string& path) const { return services_->Url(path); }
    // Posts through the same client as the tests and waits for the reply, so the fault is in place
    // when this returns. The ASSERT leaves this helper alone; the calling test goes on.
    void Fault(const std::string& form) {
        ASSERT_EQ(p38test::AdminPost(client_, Url("/admin/fault"), form), "ok") << form;
    }

    // Members are destroyed in reverse order: the client goes first, then the server process, and
    // last the folder that holds the server's database and config file.
    p38test::TempFolder dir_;
    std::filesystem::path config_;
    std::unique_ptr<p38test::ServicesProcess> services_;
    engine::WebClient client_;
};

TEST_F(WebClientTest, EachOutcomeGivesItsTextWithoutBlockingAPoll) {
    const std::string config = "/cfg/RouletteSettings/config_120.bytes";
    // The size rows sit on both sides of the cap: 4096 bytes with a cap of 4096 is a reply, while
    // (8 << 20) + 1 = 8388609 bytes is one over the default of 8388608. The time-out row sets an 8
    // s delay against a 3 s limit. The closed connection still expects status 200, since a status
    // can arrive before the body breaks off.
    struct Case {
        const char* what;
        std::string fault;  // form for /admin/fault on the "time" endpoint, "" for none
        std::string configBytes;
        std::string url;
        engine::WebRequestOptions options;
        WebError error;
        std::string textStart;  // of Error(), or of Text() for a reply
        long status;
    } cases[] = {
        {"reply", "", "", "/time", {}, WebError::None, "1", 200},
        {"empty body is a reply", "", "", config, {}, WebError::None, "", 200},
        {"status 500",
         "endpoint=time&kind=status500",
         "",
         "/time",
         {},
         WebError::Http,
         "HTTP 500",
         500},
        {"not found", "", "", "/nothing/here", {}, WebError::Http, "HTTP 404", 404},
        {"time-out",
         "endpoint=time&kind=none&delay_ms=8000",
         "",
         "/time",
         {.timeoutSeconds = 3.0},
         WebError::Timeout,
         "Request timeout",
         0},
        {"oversized body, 8 MiB default cap",
         "",
         std::string((8 << 20) + 1, 'x'),
         config,
         {},
         WebError::TooLarge,
         "Reply too large: over 8388608 bytes",
         200},
        {"oversized body, own cap",
         "endpoint=time&kind=garbage&bytes=5000",
         "",
         "/time",
         {.maxReplyBytes = 4096},
         WebError::TooLarge,
         "Reply too large: over 4096 bytes",
         200},
        {"body exactly at the cap",
         "",
         std::string(4096, 'y'),
         config,
         {.maxReplyBytes = 4096},
         WebError::None,
         "yyyy",
         200},
        {"connection closed",
         "endpoint=time&kind=close",
         "",
         "/time",
         {},
         WebError::Network,
         "Network error",
         200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.fault.empty()) Fault(c.fault);
        // Written for every row, so a row without config bytes gets an empty file and not the
        // previous row's content.
        SetConfig(c.configBytes);
        auto request = client_.Get(Url(c.url), {}, c.options);
        // A well-formed request cannot be done before the first Poll, whatever its outcome will
        // be.
        EXPECT_FALSE(request->Done());
        auto waited = p38test::Await(client_, request);
        // Await also returns when its 20 s limit runs out, so this tells a finished request from
        // one that hung.
        ASSERT_TRUE(request->Done());
        EXPECT_EQ(request->ErrorKind(), c.error) << request->Error();
        const std::string& text = c.error == WebError::None ? request->Text() : request->Error();
        EXPECT_EQ(text.substr(0, c.textStart.size()), c.textStart);
        EXPECT_EQ(request->Ok(), c.error == WebError::None);
        // Whatever part of the body had arrived must not be handed out as if it were the reply.
        if (c.error == WebError::TooLarge) {
            EXPECT_TRUE(request->Text().empty());
        }
        // A status of 0 in the table skips this check, as in the time-out row.
        if (c.status) {
            EXPECT_EQ(request->Status(), c.status);
        }
        // A poll that waited for the network would take the whole 3-5 s time-out; the margin
        // below that absorbs a loaded machine's scheduling, not network waits.
        EXPECT_LT(waited.longestPollMs, kMaxPollMs) << "a poll waited for the network";
        // Several rows share the time endpoint, so the fault is taken back before the next one
        // runs.
        if (!c.fault.empty()) Fault("endpoint=time&kind=none");
    }
}

// The fixture's server is running here too, but only the TLS row uses it, by speaking https to its
// plain HTTP port.
TEST_F(WebClientTest, ConnectionFailuresWithoutAServer) {
    struct Case {
        const char* what;
        std::string url;
        WebError error;
        const char* textStart;
    } cases[] = {
        {"refused port", "http://127.0.0.1:" + std::to_string(FreePort()) + "/time",
         WebError::Connect, "Cannot connect"},
        {"TLS to a plain HTTP server",
         "https://127.0.0.1:" + std::to_string(services_->Port()) + "/time", WebError::Tls,
         "TLS failure"},
        {"unknown host (.invalid never resolves)", "http://p38-nowhere.invalid/time", WebError::Dns,
         "Cannot resolve host"},
        {"not http", "file:///etc/passwd", WebError::BadRequest, "Bad request"},
        {"malformed URL", "http://[::1", WebError::BadRequest, "Bad request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Five seconds is well under Await's 20 s limit, so a row that stalls ends by the client's
        // own time-out and shows up as the wrong kind of error.
        auto request = client_.Get(c.url, {}, {.timeoutSeconds = 5});
        auto waited = p38test::Await(client_, request);
        ASSERT_TRUE(request->Done());
        EXPECT_EQ(request->ErrorKind(), c.error) << request->Error();
        // rfind with position 0 can match only at the start, which makes this a starts-with test
        // that allows details after the prefix.
        EXPECT_EQ(request->Error().rfind(c.textStart, 0), 0u) << request->Error();
        EXPECT_TRUE(request->Text().empty());
        EXPECT_LT(waited.longestPollMs, kMaxPollMs);
    }
}

// The encoded form is "UserId=a+b%26c&Level=3": the space becomes +, the & inside the value
// becomes %26, and the total is 22 bytes. The caller passes that same length as a header, which
// must be merged with the client's own and not sent twice.
TEST_F(WebClientTest, FormPostSendsBodyAndHeadersOnce) {
    auto request =
        client_.PostForm(Url("/v1/UserAction"), {{"UserId", "a b&c"}, {"Level", "3"}},
                         {{"x-key", "k1"}, {"Content-Length", "22"}, {"x-version", "release"}});
    p38test::Await(client_, request);
    EXPECT_EQ(request->Status(), 404);  // not a service yet; stored all the same
    // The filter keeps the log to requests for paths the server does not know, so the one entry
    // expected is the post above.
    auto log = p38test::AdminRequests(client_, Url("/admin/requests?endpoint=unknown"));
    ASSERT_EQ(log.size(), 1u) << log.dump();
    const auto& r = log[0];
    EXPECT_EQ(r["method"], "POST");
    EXPECT_EQ(r["path"], "/v1/UserAction");
    EXPECT_EQ(r["body"], "UserId=a+b%26c&Level=3");
    EXPECT_EQ(r["headers"]["Content-Length"], "22");  // once: a repeat would read "22, 22"
    EXPECT_EQ(r["headers"]["Content-Type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(r["headers"]["x-key"], "k1");
    EXPECT_EQ(r["headers"]["x-version"], "release");
}

// The body is 3 bytes. If the claimed 999 were sent, the server would wait for 996 bytes that
// never come.
TEST_F(WebClientTest, WrongCallerContentLengthIsReplacedByTheRealOne) {
    auto request =
        client_.PostForm(Url("/v1/Login"), std::string("a=1"), {{"Content-Length", "999"}});
    p38test::Await(client_, request, 5);
    ASSERT_TRUE(request->Done());
    auto log = p38test::AdminRequests(client_, Url("/admin/requests?endpoint=unknown"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["headers"]["Content-Length"], "3");
    EXPECT_EQ(log[0]["body"], "a=1");
}

TEST_F(WebClientTest, LargeBodyIsSentWholeWithoutAnExpectRoundTrip) {
    // 3 MiB plus the 5 bytes of "Data=", 3145733 bytes in all.
    std::string body = "Data=" + std::string(3 << 20, 'q');
    auto request = client_.PostForm(Url("/v1/UserAction"), body);
    p38test::Await(client_, request, 10);
    ASSERT_TRUE(request->Done());
    EXPECT_EQ(request->Status(), 404) << request->Error();
    auto log = p38test::AdminRequests(client_, Url("/admin/requests?endpoint=unknown"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["body"].get<std::string>().size(), body.size());
    // With "Expect: 100-continue" a client holds back a large body until the server answers, which
    // costs an extra round trip or a pause.
    EXPECT_FALSE(log[0]["headers"].contains("Expect"));
}

TEST_F(WebClientTest, CallbacksRunInPollAndCancelEndsARequest) {
    // The delay is set on the time endpoint alone, so the config request below can overtake the
    // slow one.
    Fault("endpoint=time&kind=none&delay_ms=3000");
    int calls = 0;
    auto slow = client_.Get(Url("/time"));
    slow->OnDone([&](const engine::WebRequest& r) {
        ++calls;
        EXPECT_EQ(r.ErrorKind(), WebError::Cancelled);
    });
    auto fast = client_.Get(Url(std::string("/cfg/RouletteSettings/config_120.bytes")));
    std::string seen;
    fast->OnDone([&](const engine::WebRequest& r) { seen = r.Text(); });
    EXPECT_EQ(client_.InFlight(), 2u);
    // Polling for the fast request drives both, so the slow one has had its chance to finish and
    // must still be open.
    p38test::Await(client_, fast);
    EXPECT_EQ(seen, "enciphered");
    EXPECT_FALSE(slow->Done());
    // Cancel completes the request on the spot: the checks below see it done, its callback run
    // once and nothing in flight, with no Poll in between.
    client_.Cancel(slow);
    EXPECT_TRUE(slow->Done());
    EXPECT_EQ(slow->Error(), "Cancelled");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client_.InFlight(), 0u);
    int late = 0;
    fast->OnDone([&](const engine::WebRequest&) { ++late; });  // already done: runs at once
    EXPECT_EQ(late, 1);
}

TEST_F(WebClientTest, RoutinesAwaitARequest) {
    // Routines are kept in static state, so leftovers would spoil the count of 0 at the end.
    engine::Routines::Clear();
    std::string seen;
    int frames = 0;
    // The lambda is kept in a named variable because the coroutine reaches its captures through
    // the lambda object, which must outlive every suspension.
    auto routine = [&]() -> engine::Routine {
        auto request = client_.Get(Url("/RouletteSettings/config_120.bytes"));
        co_await engine::WaitForRequest(request);
        seen = request->Ok() ? request->Text() : request->Error();
    };
    engine::Routines::Start(routine());
    // Poll comes before Step so that a request finished in this frame can wake its routine in the
    // same frame. The cap of 5000 frames, at least 1 ms each, ends the loop if the routine never
    // resumes.
    for (; seen.empty() && frames < 5000; ++frames) {  // the frame loop: poll, then routines
        engine::Time::BeginFrame();
        client_.Poll();
        engine::Routines::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seen, "enciphered");
    // More than one frame shows that the routine was really suspended and did not get its text at
    // once.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

// A TLS server whose certificate nobody signed: the handshake works, the check must not.
TEST_F(WebClientTest, UnverifiedCertificateIsATlsFailure) {
    const std::string key = (dir_ / "key.pem").string(), cert = (dir_ / "cert.pem").string();
    // -nodes leaves the key without a passphrase, so the server can start with nobody to type one.
    std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " + key +
        " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    int port = FreePort();
    pid_t server = fork();
    if (server == 0) {
        int devnull = open("/dev/null", O_RDWR);
        // Detaches the child from the test's own input and output before it becomes the server.
        dup2(devnull, 0), dup2(devnull, 1), dup2(devnull, 2);
        std::string accept = std::to_string(port);
        execlp("openssl", "openssl", "s_server", "-accept", accept.c_str(), "-cert", cert.c_str(),
               "-key", key.c_str(), "-www", static_cast<char*>(nullptr));
        // Reached only if execlp fails. _exit skips destructors and exit handlers, so the child
        // cannot remove the folder it shares with the parent or run the rest of the tests.
        _exit(127);
    }
    // Wait until it accepts connections.
    bool up = false;
    // Up to 500 tries with 10 ms pauses, about 5 s. Each try takes a new socket, since one whose
    // connect has failed cannot be relied on for another attempt.
    for (int i = 0; i < 500 && !up; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        up = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        close(fd);
        if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(up);
    auto request =
        client_.Get("https://127.0.0.1:" + std::to_string(port) + "/", {}, {.timeoutSeconds = 10});
    p38test::Await(client_, request);
    // The server is stopped and reaped before the checks, so a failed expectation leaves no
    // process behind.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    EXPECT_EQ(request->ErrorKind(), WebError::Tls) << request->Error();
    // The text must name the certificate, which sets this case apart from a handshake that fails
    // because the other side does not speak TLS.
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
}

// The line break in the value would start a second header line. The request is refused inside Get
// itself: it is done without a Poll and never counts as in flight.
TEST_F(WebClientTest, MalformedHeaderIsRefusedBeforeSending) {
    auto request = client_.Get(Url("/time"), {{"x-key", "a\r\nInjected: 1"}});
    EXPECT_TRUE(request->Done());
    EXPECT_EQ(request->ErrorKind(), WebError::BadRequest);
    EXPECT_EQ(client_.InFlight(), 0u);
}

}  // namespace
