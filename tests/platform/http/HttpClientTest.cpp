#include "support/LocalHttpServer.h"

#include "platform/core/Application.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpForm.h"
#include "platform/http/HttpRequest.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/WaitForAsyncOperation.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Brasswick::Engine;
using HttpTests::LocalHttpServer;

namespace {

// Bounds every exchange: 400 waits of at most 50 ms each.
constexpr int kMaxFrames = 400;

class HttpClientTest : public ::testing::Test {
protected:
    // Frames until the request is done, waiting on the sockets between frames.
    bool RunUntilDone(const HttpRequest& request)
    {
        for (int frame = 0; frame < kMaxFrames && !request.IsDone(); ++frame) {
            client.WaitForActivity(50);
            app.Tick();
        }
        return request.IsDone();
    }

    static HttpForm ReportForm()
    {
        HttpForm form;
        form.AddField("game", "Cindral");
        form.AddField("reporter", "");
        form.AddField("message", "stuck on turn 3 & the map = grey");
        return form;
    }

    LogCapture log;
    Application app{CINDRAL_SOURCE_CONTENT_DIR};
    HttpClient client;
};

Routine PostAndRead(HttpClient& client, std::string url, std::string* reply)
{
    HttpForm form;
    form.AddField("game", "Cindral");
    std::shared_ptr<HttpRequest> request = client.PostForm(url, form);
    co_yield WaitForAsyncOperation(request);
    *reply = request->IsNetworkError() ? "error: " + request->Error() : request->Text();
}

TEST_F(HttpClientTest, MultipartPostDeliversFieldsAndFileAndReadsOk)
{
    LocalHttpServer server(LocalHttpServer::Reply::Ok);
    HttpForm form = ReportForm();
    form.AddBinaryData("zip", std::string("PK\x03\x04\0binary", 11), "report.zip", "application/zip");
    auto request = client.PostForm(server.Url(), form);
    ASSERT_TRUE(RunUntilDone(*request));

    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "OK");
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].head.rfind("POST /api/log/send.php HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(received[0].head.find("Content-Type: multipart/form-data; boundary="), std::string::npos);
    const std::string& body = received[0].body;
    EXPECT_NE(body.find("name=\"game\"\r\n\r\nCindral\r\n"), std::string::npos);
    EXPECT_NE(body.find("name=\"message\"\r\n\r\nstuck on turn 3 & the map = grey\r\n"), std::string::npos);
    EXPECT_NE(body.find("name=\"zip\"; filename=\"report.zip\"\r\nContent-Type: application/zip\r\n\r\n" +
                        std::string("PK\x03\x04\0binary", 11)),
              std::string::npos);
    // Nothing the client was not given: no cookies, no credentials.
    EXPECT_EQ(received[0].head.find("Cookie"), std::string::npos);
    EXPECT_EQ(received[0].head.find("Authorization"), std::string::npos);
}

TEST_F(HttpClientTest, FormWithoutFilesIsUrlEncodedAndARoutineCanWaitForIt)
{
    LocalHttpServer server(LocalHttpServer::Reply::Ok);
    auto request = client.PostForm(server.Url(), ReportForm());
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->Text(), "OK");
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_NE(received[0].head.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_EQ(received[0].body, "game=Cindral&reporter=&message=stuck%20on%20turn%203%20%26%20the%20map%20%3D%20grey");

    // The same through a routine on the frame loop.
    std::string reply;
    int owner = 0;
    app.Routines().Start(&owner, PostAndRead(client, server.Url(), &reply));
    for (int frame = 0; frame < kMaxFrames && reply.empty(); ++frame) {
        client.WaitForActivity(50);
        app.Tick();
    }
    EXPECT_EQ(reply, "OK");
}

TEST_F(HttpClientTest, ErrorStatusesAndRedirectsAreRepliesAndRedirectsAreNotFollowed)
{
    struct Case {
        LocalHttpServer::Reply reply;
        long status;
        const char* text;
    };
    const Case cases[] = {
        {LocalHttpServer::Reply::Broken, 500, "server broke"},
        {LocalHttpServer::Reply::Redirect, 302, ""},
    };
    for (const Case& test : cases) {
        LocalHttpServer server(test.reply);
        auto request = client.PostForm(server.Url(), ReportForm());
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_FALSE(request->IsNetworkError()) << request->Error();
        EXPECT_EQ(request->ResponseCode(), test.status);
        EXPECT_EQ(request->Text(), test.text);
        EXPECT_EQ(server.Connections(), 1);
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

TEST_F(HttpClientTest, FailuresComeBackAsErrorTexts)
{
    {
        LocalHttpServer silent(LocalHttpServer::Reply::Silent);
        auto request = client.PostForm(silent.Url(), ReportForm(), HttpTimeouts{1000, 1000});
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
        EXPECT_EQ(request->ResponseCode(), 0);
    }
    {
        // The test server speaks no TLS: the handshake fails, verification stays on.
        LocalHttpServer plain(LocalHttpServer::Reply::Ok);
        auto request = client.PostForm("https://127.0.0.1:" + std::to_string(plain.Port()) + "/", ReportForm());
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_EQ(request->Text(), "");
    }
    {
        LocalHttpServer huge(LocalHttpServer::Reply::Huge);
        auto request = client.PostForm(huge.Url(), ReportForm());
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_NE(request->Error().find("larger than 1048576 bytes"), std::string::npos) << request->Error();
        EXPECT_EQ(request->Text(), "");
    }
}

TEST_F(HttpClientTest, RefusedUrlsNeverConnect)
{
    LocalHttpServer server(LocalHttpServer::Reply::Ok);
    const std::string port = std::to_string(server.Port());
    const std::string urls[] = {
        "http://localhost:" + port + "/",
        "http://127.0.0.2:" + port + "/",
        "http://example.com/api/log/send.php",
        "ftp://127.0.0.1:" + port + "/",
        "file:///etc/passwd",
        "http://player:secret@127.0.0.1:" + port + "/",
        "https://player@example.com/",
        "not a url",
        "",
        "https://example.com/" + std::string(HttpClient::MaxUrlLength, 'a'),
    };
    for (const std::string& url : urls) {
        auto request = client.PostForm(url, ReportForm());
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->Error().rfind("refused", 0), 0u) << url << ": " << request->Error();
    }
    EXPECT_EQ(client.OpenRequests(), 0u);
    EXPECT_EQ(server.Connections(), 0);
}

TEST(HttpClientUrlTest, PlainHttpOnlyToALoopbackAddress)
{
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://reports.example.com/api/log/send.php", true},
        {"http://127.0.0.1:8080/api/log/send.php", true},
        {"http://[::1]:8080/api/log/send.php", true},
        {"http://[0:0:0:0:0:0:0:1]/", true},
        {"http://[::2]/", false},
        {"http://[::ffff:127.0.0.1]/", false},
        {"http://[::]/", false},
        {"http://reports.example.com/", false},
    };
    for (const Case& test : cases) {
        std::string reason;
        EXPECT_EQ(HttpClient::IsAllowedUrl(test.url, reason), test.allowed) << test.url << ": " << reason;
    }
}

// Sets environment variables for one test and puts the old values back afterwards.
class EnvironmentOverride {
public:
    void Set(const char* name, const std::string& value)
    {
        Remember(name);
        ::setenv(name, value.c_str(), 1);
    }
    void Unset(const char* name)
    {
        Remember(name);
        ::unsetenv(name);
    }
    ~EnvironmentOverride()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

private:
    void Remember(const char* name)
    {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(HttpClientTest, PlainHttpNeverGoesThroughAProxyWhateverTheSpelling)
{
    // A proxy named by every variable libcurl reads must see nothing of a plain http post:
    // the form would cross it in clear text.
    LocalHttpServer proxy(LocalHttpServer::Reply::Ok);
    LocalHttpServer server(LocalHttpServer::Reply::Ok);
    EnvironmentOverride environment;
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) {
        environment.Set(name, "http://127.0.0.1:" + std::to_string(proxy.Port()));
    }
    environment.Unset("no_proxy");
    environment.Unset("NO_PROXY");

    const std::string port = std::to_string(server.Port());
    struct Case {
        std::string url;
        bool reachesServer;  // the test server listens on IPv4 only
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + port + "/", true},
        {"HTTP://127.0.0.1:" + port + "/", true},
        {"Http://127.0.0.1:" + port + "/", true},
        {"hTtP://127.0.0.1:" + port + "/", true},
        {"Http://[::1]:" + port + "/", false},
        {"HTTP://[0:0:0:0:0:0:0:1]:" + port + "/", false},
    };
    int served = 0;
    for (const Case& test : cases) {
        auto request = client.PostForm(test.url, ReportForm());
        ASSERT_TRUE(RunUntilDone(*request)) << test.url;
        if (test.reachesServer) {
            ++served;
            EXPECT_EQ(request->Text(), "OK") << test.url << ": " << request->Error();
        } else {
            EXPECT_TRUE(request->IsNetworkError()) << test.url;
        }
        EXPECT_EQ(proxy.Connections(), 0) << test.url;
    }
    EXPECT_EQ(server.Connections(), served);
}

TEST_F(HttpClientTest, ClosingTheClientEndsOpenRequests)
{
    LocalHttpServer silent(LocalHttpServer::Reply::Silent);
    std::shared_ptr<HttpRequest> request;
    {
        HttpClient shortLived;
        request = shortLived.PostForm(silent.Url(), ReportForm());
        app.Tick();
        EXPECT_FALSE(request->IsDone());
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_NE(request->Error().find("cancelled"), std::string::npos);
    app.Tick();  // its routine ends quietly
}

} // namespace
