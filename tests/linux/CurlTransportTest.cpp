#include "platform/core/CurlTransport.h"

#include "Polling.h"
#include "StandinProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <netinet/in.h>
#include <set>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace parlivo {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const std::string freeKey = "standin-key:fx";
const std::string proKey = "standin-pro-key";
const std::string exhaustedKey = "standin-exhausted:fx";

// One sent request: its answer, where and when it came, and how often the
// completion ran (the fixture checks it ran exactly once).
struct Call {
    std::promise<HttpResponse> promise;
    std::future<HttpResponse> future = promise.get_future();
    std::atomic<int> completions{0};
    std::thread::id thread;
    Clock::time_point sentAt;
    Clock::time_point answeredAt;

    milliseconds took() const { return std::chrono::duration_cast<milliseconds>(answeredAt - sentAt); }
};

HttpRequest translateRequest(
    const std::string& url, const std::string& text, const std::string& target, const std::string& key = freeKey)
{
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Authorization", "DeepL-Auth-Key " + key}, {"Content-Type", "application/json"}};
    request.body = json{{"text", {text}}, {"target_lang", target}}.dump();
    return request;
}

HttpRequest usageRequest(const std::string& url, const std::string& key = freeKey)
{
    HttpRequest request;
    request.method = "GET";
    request.url = url;
    request.headers = {{"Authorization", "DeepL-Auth-Key " + key}};
    return request;
}

class CurlTransportTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        standin = new test::StandinProcess({.keys = {freeKey, proKey}, .exhaustedKeys = {exhaustedKey}});
    }
    static void TearDownTestSuite()
    {
        delete standin;
        standin = nullptr;
    }

    void TearDown() override
    {
        transport.reset();
        for (const auto& call : calls)
            EXPECT_EQ(call->completions.load(), 1);
    }

    static Config trustingStandin()
    {
        Config config;
        config.extraCaFile = standin->caFile();
        return config;
    }

    std::shared_ptr<Call> start(HttpTransport& through, HttpRequest request)
    {
        auto call = std::make_shared<Call>();
        calls.push_back(call);
        call->sentAt = Clock::now();
        through.send(std::move(request), [call](HttpResponse response) {
            if (call->completions++ == 0) {
                call->thread = std::this_thread::get_id();
                call->answeredAt = Clock::now();
                call->promise.set_value(std::move(response));
            }
        });
        return call;
    }

    static HttpResponse await(Call& call, std::chrono::seconds limit = 30s)
    {
        if (call.future.wait_for(limit) != std::future_status::ready) {
            ADD_FAILURE() << "no answer within " << limit.count() << " s";
            HttpResponse none;
            none.transportError = "no answer";
            return none;
        }
        return call.future.get();
    }

    HttpResponse exchange(HttpRequest request) { return await(*start(*transport, std::move(request))); }

    static std::string url(const std::string& path) { return standin->url(path); }

    static inline test::StandinProcess* standin = nullptr;
    std::unique_ptr<CurlTransport> transport = std::make_unique<CurlTransport>(trustingStandin());
    std::vector<std::shared_ptr<Call>> calls;
};

TEST_F(CurlTransportTest, TranslatesAndReportsUsageOnTheTransportsOwnThread)
{
    const HttpResponse before = exchange(usageRequest(url("/v2/usage")));
    ASSERT_FALSE(before.transportError) << *before.transportError;
    const long used = json::parse(before.body).at("character_count");

    auto call = start(*transport, translateRequest(url("/v2/translate"), "Guten Morgen", "EN-US"));
    const HttpResponse reply = await(*call);
    ASSERT_FALSE(reply.transportError) << *reply.transportError;
    EXPECT_EQ(reply.status, 200);
    const json body = json::parse(reply.body);
    EXPECT_EQ(body["translations"][0]["text"], "Good morning");
    EXPECT_EQ(body["translations"][0]["detected_source_language"], "DE");
    EXPECT_NE(call->thread, std::this_thread::get_id());

    const HttpResponse usage = exchange(usageRequest(url("/v2/usage")));
    ASSERT_FALSE(usage.transportError) << *usage.transportError;
    EXPECT_EQ(usage.status, 200);
    EXPECT_EQ(json::parse(usage.body), (json{{"character_count", used + 12}, {"character_limit", 500000}}));
}

TEST_F(CurlTransportTest, SendsMethodHeadersAndBodyExactlyAsGiven)
{
    HttpRequest post = translateRequest(url("/v2/translate"), "  Dobré ráno\n", "DE");
    ASSERT_FALSE(exchange(post).transportError);
    json seen = standin->lastRequest();
    EXPECT_EQ(seen["method"], "POST");
    EXPECT_EQ(seen["target"], "/v2/translate");
    EXPECT_EQ(seen["headers"]["Authorization"], "DeepL-Auth-Key " + freeKey);
    EXPECT_EQ(seen["headers"]["Content-Type"], "application/json");
    EXPECT_EQ(seen["body"], post.body);

    ASSERT_FALSE(exchange(usageRequest(url("/v2/usage"), proKey)).transportError);
    seen = standin->lastRequest();
    EXPECT_EQ(seen["method"], "GET");
    EXPECT_EQ(seen["target"], "/v2/usage");
    EXPECT_EQ(seen["headers"]["Authorization"], "DeepL-Auth-Key " + proKey);
    EXPECT_FALSE(seen["headers"].contains("Content-Type"));
    EXPECT_EQ(seen["body"], "");
}

// Whatever the status, a reply that arrived is a reply: status and body, no
// transport error. The rows also pin down the stand-in's own answers.
TEST_F(CurlTransportTest, DeliversEveryStatusWithItsBody)
{
    auto form = [](std::string body) {
        HttpRequest request = translateRequest(url("/v2/translate"), "", "");
        request.headers[1].second = "application/x-www-form-urlencoded";
        request.body = std::move(body);
        return request;
    };
    auto rawJson = [](std::string body) {
        HttpRequest request = translateRequest(url("/v2/translate"), "", "");
        request.body = std::move(body);
        return request;
    };
    // A translate request whose body is exactly this many bytes.
    auto ofSize = [](std::size_t bytes) {
        HttpRequest request = translateRequest(url("/v2/translate"), "", "DE");
        request.body = json{{"text", {std::string(bytes - request.body.size(), 'a')}}, {"target_lang", "DE"}}.dump();
        return request;
    };
    struct Case {
        const char* name;
        HttpRequest request;
        json script; // null: the stand-in answers normally
        long status;
        json::json_pointer member;
        json expected;
    };
    const Case cases[] = {
        {"German to English", translateRequest(url("/v2/translate"), "Guten Morgen", "EN-US"), nullptr, 200,
            json::json_pointer("/translations/0"), {{"text", "Good morning"}, {"detected_source_language", "DE"}}},
        {"English to Czech", translateRequest(url("/v2/translate"), "Good morning", "CS"), nullptr, 200,
            json::json_pointer("/translations/0"), {{"text", "Dobré ráno"}, {"detected_source_language", "EN"}}},
        {"French to German keeps white space", translateRequest(url("/v2/translate"), " Bonjour\n", "DE"), nullptr, 200,
            json::json_pointer("/translations/0"), {{"text", " Guten Morgen\n"}, {"detected_source_language", "FR"}}},
        {"unknown phrase", translateRequest(url("/v2/translate"), "Hello there", "EN-GB", proKey), nullptr, 200,
            json::json_pointer("/translations/0"),
            {{"text", "[EN-GB] Hello there"}, {"detected_source_language", "EN"}}},
        {"form-encoded", form("text=Guten%20Tag&target_lang=EN-US"), nullptr, 200,
            json::json_pointer("/translations/0/text"), "Good day"},
        {"unknown key", translateRequest(url("/v2/translate"), "Guten Tag", "EN-US", "no-such-key"), nullptr, 403,
            json::json_pointer("/message"), "Authorization failed. Please supply a valid DeepL-Auth-Key."},
        {"unknown key asking for usage", usageRequest(url("/v2/usage"), "no-such-key"), nullptr, 403,
            json::json_pointer("/message"), "Authorization failed. Please supply a valid DeepL-Auth-Key."},
        {"quota used up", translateRequest(url("/v2/translate"), "Guten Tag", "EN-US", exhaustedKey), nullptr, 456,
            json::json_pointer("/message"), "Quota Exceeded"},
        {"body not JSON", rawJson("{\"text\": [\"Guten"), nullptr, 400, json::json_pointer("/message"),
            "The request body is not a JSON object."},
        {"no target", rawJson(R"({"text":["Guten Tag"]})"), nullptr, 400, json::json_pointer("/message"),
            "Parameter 'target_lang' not specified."},
        {"text not an array", rawJson(R"({"text":"Guten Tag","target_lang":"EN"})"), nullptr, 400,
            json::json_pointer("/message"), "Value for 'text' not supported."},
        {"a body of DeepL's 128 KiB", ofSize(128 * 1024), nullptr, 200,
            json::json_pointer("/translations/0/detected_source_language"), "EN"},
        {"a body over DeepL's 128 KiB", ofSize(128 * 1024 + 1), nullptr, 413, json::json_pointer("/message"),
            "The request size exceeds the limit."},
        {"scripted server error", translateRequest(url("/v2/translate"), "Guten Tag", "EN-US"),
            {{"status", 500}, {"body", {{"message", "Internal error"}}}}, 500, json::json_pointer("/message"),
            "Internal error"},
        {"scripted empty reply", usageRequest(url("/v2/usage")), {{"status", 503}}, 503, json::json_pointer(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.script.is_null())
            standin->scriptNext(c.script);
        const HttpResponse reply = exchange(c.request);
        ASSERT_FALSE(reply.transportError) << *reply.transportError;
        EXPECT_EQ(reply.status, c.status);
        if (c.expected.is_null())
            EXPECT_EQ(reply.body, "");
        else
            EXPECT_EQ(json::parse(reply.body).at(c.member), c.expected);
    }
}

TEST_F(CurlTransportTest, RefusesControlCharactersInHeadersWithoutSendingAnything)
{
    const std::string secret = "DeepL-Auth-Key secret-value";
    const std::pair<std::string, std::string> headers[] = {
        {"Authorization", secret + "\r\nX-Injected: yes"},
        {"Authorization", secret + "\n"},
        {"Authorization", secret + "\r"},
        {"Authorization", secret + std::string(1, '\0') + "tail"},
        {"Authorization", secret + "\x01"},
        {"Authorization", secret + "\x7f"},
        {"X-Injected\r\nAuthorization", secret},
        {"X Spaced", secret},
        {"X:Colon", secret},
        {"", secret},
    };
    ASSERT_FALSE(exchange(usageRequest(url("/v2/usage"))).transportError);
    const json before = standin->lastRequest();
    for (const auto& header : headers) {
        SCOPED_TRACE(testing::PrintToString(header));
        HttpRequest request = translateRequest(url("/v2/translate"), "Guten Tag", "EN-US");
        request.headers.push_back(header);
        const HttpResponse reply = exchange(request);
        ASSERT_TRUE(reply.transportError);
        EXPECT_EQ(*reply.transportError,
            "The request was not sent: a header holds a line break or another character headers cannot carry");
        EXPECT_EQ(standin->lastRequest(), before);
    }
}

TEST_F(CurlTransportTest, RefusesMethodsOtherThanGetPostAndDelete)
{
    ASSERT_FALSE(exchange(usageRequest(url("/v2/usage"))).transportError);
    const json before = standin->lastRequest();
    HttpRequest request = usageRequest(url("/v2/usage"));
    request.method = "PUT";
    const HttpResponse reply = exchange(request);
    ASSERT_TRUE(reply.transportError);
    EXPECT_EQ(*reply.transportError, "Unsupported request method \"PUT\"");
    EXPECT_EQ(standin->lastRequest(), before);

    // DELETE goes as DELETE, with no body.
    request.method = "DELETE";
    request.url = url("/v2/glossaries/none");
    EXPECT_EQ(exchange(request).status, 404);
    EXPECT_EQ(standin->lastRequest()["method"], "DELETE");
    EXPECT_EQ(standin->lastRequest()["body"], "");
}

// The clock restarts whenever a byte moves, so what fails is silence, whether
// before the status line or in the middle of the body.
TEST_F(CurlTransportTest, IdleTimeOutFailsASilentReply)
{
    struct Case {
        const char* name;
        json script;
        std::size_t bytesReceived;
    };
    const Case cases[] = {
        {"silent before the status line", {{"delay_ms", 6000}}, 0},
        {"stalls in the body", {{"stall_after_bytes", 10}, {"stall_ms", 6000}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin->scriptNext(c.script);
        HttpRequest request = translateRequest(url("/v2/translate"), "Guten Morgen", "EN-US");
        request.idleTimeout = 2s;
        auto call = start(*transport, request);
        const HttpResponse reply = await(*call);
        ASSERT_TRUE(reply.transportError);
        EXPECT_EQ(reply.failure, TransportFailure::IdleTimeOut);
        EXPECT_EQ(reply.transportError->rfind("Operation timed out: no data moved for 2", 0), 0)
            << *reply.transportError;
        EXPECT_NE(
            reply.transportError->find(" " + std::to_string(c.bytesReceived) + " bytes received"), std::string::npos)
            << *reply.transportError;
        EXPECT_GE(call->took(), 2s);
        EXPECT_LT(call->took(), 4s);
        RecordProperty(std::string("idle_timeout_2s_took_ms_") + (c.bytesReceived ? "stall" : "silent"),
            static_cast<int>(call->took().count()));
    }
}

TEST_F(CurlTransportTest, IdleTimeOutDefaultsToTenSeconds)
{
    standin->scriptNext({{"stall_after_bytes", 5}, {"stall_ms", 20000}});
    const HttpRequest request = translateRequest(url("/v2/translate"), "Guten Morgen", "EN-US");
    ASSERT_EQ(request.idleTimeout, 10s);
    auto call = start(*transport, request);
    const HttpResponse reply = await(*call);
    ASSERT_TRUE(reply.transportError);
    EXPECT_EQ(reply.transportError->rfind("Operation timed out: no data moved for 10", 0), 0) << *reply.transportError;
    EXPECT_GE(call->took(), 10s);
    EXPECT_LT(call->took(), 12s);
    RecordProperty("idle_timeout_10s_took_ms", static_cast<int>(call->took().count()));
}

TEST_F(CurlTransportTest, SlowButSteadyReplyOutlastsTheIdleTimeOut)
{
    const std::string body = R"({"translations":[{"text":"Good morning"}]})";
    // A pause shorter than the time-out first, then one byte every 100 ms.
    standin->scriptNext({{"body", body}, {"delay_ms", 700}, {"drip_ms", 100}});
    HttpRequest request = translateRequest(url("/v2/translate"), "Guten Morgen", "EN-US");
    request.idleTimeout = 1s;
    auto call = start(*transport, request);
    const HttpResponse reply = await(*call);
    ASSERT_FALSE(reply.transportError) << *reply.transportError;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, body);
    EXPECT_GT(call->took(), 4 * request.idleTimeout);
}

TEST_F(CurlTransportTest, UntrustedServerCertificateFails)
{
    const std::string otherCa = (std::filesystem::temp_directory_path() / "parlivo-other-ca-XXXXXX").string();
    std::string directory = otherCa;
    ASSERT_TRUE(mkdtemp(directory.data()));
    test::StandinProcess::makeCertificates(directory);
    Config trustingAnotherCa;
    trustingAnotherCa.extraCaFile = directory + "/ca.pem";

    ASSERT_FALSE(exchange(usageRequest(url("/v2/usage"))).transportError);
    const json before = standin->lastRequest();
    const std::pair<const char*, Config> cases[] = {{"system CAs only", Config{}}, {"another CA", trustingAnotherCa}};
    for (const auto& [name, config] : cases) {
        SCOPED_TRACE(name);
        CurlTransport untrusting(config);
        const HttpResponse reply = await(*start(untrusting, usageRequest(url("/v2/usage"))));
        ASSERT_TRUE(reply.transportError);
        EXPECT_EQ(*reply.transportError, "SSL certificate problem: unable to get local issuer certificate");
        EXPECT_EQ(standin->lastRequest(), before);
    }
    std::filesystem::remove_all(directory);
}

TEST_F(CurlTransportTest, RefusedConnectionFails)
{
    // A port that is bound but not listening refuses connections, and no one else can take it meanwhile.
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string port = std::to_string(ntohs(address.sin_port));

    const HttpResponse reply = exchange(usageRequest("https://127.0.0.1:" + port + "/v2/usage"));
    close(socketFd);
    ASSERT_TRUE(reply.transportError);
    EXPECT_EQ(reply.failure, TransportFailure::ConnectionRefused);
    EXPECT_EQ(reply.transportError->rfind("Failed to connect to 127.0.0.1 port " + port, 0), 0)
        << *reply.transportError;
    EXPECT_NE(reply.transportError->find("Couldn't connect to server"), std::string::npos) << *reply.transportError;
}

TEST_F(CurlTransportTest, ANameThatDoesNotResolveFails)
{
    // .invalid never resolves; a slow resolver must not turn this into a time-out.
    HttpRequest request = usageRequest("https://no-such-host.invalid/v2/usage");
    request.idleTimeout = request.deadline = 60s;
    const HttpResponse reply = await(*start(*transport, request), 90s);
    ASSERT_TRUE(reply.transportError);
    EXPECT_EQ(reply.failure, TransportFailure::HostNotFound) << *reply.transportError;
}

TEST_F(CurlTransportTest, ConnectionCutInTheBodyFails)
{
    standin->scriptNext({{"cut_after_bytes", 8}});
    const HttpResponse reply = exchange(translateRequest(url("/v2/translate"), "Guten Morgen", "EN-US"));
    ASSERT_TRUE(reply.transportError);
    EXPECT_EQ(reply.transportError->rfind("transfer closed with ", 0), 0) << *reply.transportError;
    EXPECT_EQ(reply.body, "");
}

TEST_F(CurlTransportTest, SpeaksOnlyHttps)
{
    const std::string port = std::to_string(standin->port());
    ASSERT_FALSE(exchange(usageRequest(url("/v2/usage"))).transportError);
    const json before = standin->lastRequest();
    const std::pair<std::string, std::string> cases[] = {
        {"http://127.0.0.1:" + port + "/v2/usage", "http"},
        {"ftp://127.0.0.1:" + port + "/v2/usage", "ftp"},
        {"file:///etc/hostname", "file"},
    };
    for (const auto& [address, scheme] : cases) {
        SCOPED_TRACE(address);
        const HttpResponse reply = exchange(usageRequest(address));
        ASSERT_TRUE(reply.transportError);
        EXPECT_EQ(*reply.transportError, "Protocol \"" + scheme + "\" not supported or disabled in libcurl");
        EXPECT_EQ(reply.body, "");
    }
    EXPECT_EQ(standin->lastRequest(), before);
}

// Every byte resets the idle clock, so only the deadline ends a reply that
// trickles for ever.
TEST_F(CurlTransportTest, TheDeadlineEndsAReplyThatNeverFinishes)
{
    standin->scriptNext({{"body", std::string(1000, 'x')}, {"drip_ms", 50}});
    HttpRequest request = translateRequest(url("/v2/translate"), "Guten Morgen", "EN-US");
    ASSERT_EQ(request.deadline, 30s);
    request.idleTimeout = 1s;
    request.deadline = 2s;
    auto call = start(*transport, request);
    const HttpResponse reply = await(*call);
    ASSERT_TRUE(reply.transportError);
    EXPECT_EQ(reply.failure, TransportFailure::Deadline);
    EXPECT_EQ(reply.transportError->rfind("Operation timed out: not done after 2", 0), 0) << *reply.transportError;
    EXPECT_GE(call->took(), 2s);
}

TEST_F(CurlTransportTest, ACancellationEndsTheRequestInFlightAndEveryLaterOneCarryingIt)
{
    auto cancellation = std::make_shared<HttpCancellation>();
    standin->scriptNext({{"delay_ms", 20000}});
    HttpRequest held = translateRequest(url("/v2/translate"), "Held until cancelled", "EN-US");
    held.cancellation = cancellation;
    auto first = start(*transport, held);
    // Once the stand-in holds it, the request is truly in flight.
    parlivo::test::spinUntil([&] { return standin->lastRequest().value("body", "") == held.body; }, 5s);
    ASSERT_EQ(standin->lastRequest().value("body", ""), held.body);
    cancellation->cancel();
    const HttpResponse ended = await(*first);
    ASSERT_TRUE(ended.transportError);
    EXPECT_EQ(ended.failure, TransportFailure::Cancelled);
    EXPECT_EQ(*ended.transportError, "Request cancelled");
    EXPECT_LT(first->took(), 10s);

    const json before = standin->lastRequest();
    HttpRequest later = translateRequest(url("/v2/translate"), "Vielen Dank", "EN-US");
    later.cancellation = cancellation;
    const HttpResponse unsent = exchange(later);
    EXPECT_EQ(unsent.failure, TransportFailure::Cancelled);
    EXPECT_EQ(standin->lastRequest(), before);

    // A request without it, or with another, goes on.
    HttpRequest other = translateRequest(url("/v2/translate"), "Vielen Dank", "EN-US");
    other.cancellation = std::make_shared<HttpCancellation>();
    const HttpResponse answered = exchange(other);
    ASSERT_FALSE(answered.transportError) << *answered.transportError;
    EXPECT_EQ(answered.status, 200);
}

// The local ports of this machine's open TCP connections to `port` on 127.0.0.1.
std::set<int> connectionsTo(int port)
{
    std::set<int> ports;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (state == "01" && std::stoi(remote.substr(remote.find(':') + 1), nullptr, 16) == port)
            ports.insert(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
    }
    return ports;
}

TEST_F(CurlTransportTest, AWarmedUpConnectionCarriesTheNextRequests)
{
    ASSERT_TRUE(connectionsTo(standin->port()).empty());
    transport->warmUp(standin->host());
    std::set<int> warm;
    parlivo::test::spinUntil(
        [&] {
            warm = connectionsTo(standin->port());
            return !warm.empty();
        },
        5s);
    ASSERT_EQ(warm.size(), 1u);
    // Nothing was sent over it.
    const json before = standin->lastRequest();

    for (const char* text : {"Guten Morgen", "Vielen Dank"}) {
        SCOPED_TRACE(text);
        const HttpResponse reply = exchange(translateRequest(url("/v2/translate"), text, "EN-US"));
        ASSERT_FALSE(reply.transportError) << *reply.transportError;
        EXPECT_EQ(reply.status, 200);
        const json seen = standin->lastRequest();
        EXPECT_NE(seen, before);
        EXPECT_EQ(seen["headers"]["Host"], standin->host());
        EXPECT_EQ(seen["remote_port"], *warm.begin());
    }
    EXPECT_EQ(json::parse(exchange(usageRequest(url("/v2/usage"))).body).count("character_limit"), 1u);
}

TEST_F(CurlTransportTest, AWarmUpChecksTheCertificateAsARequestDoes)
{
    const std::string directory = testing::TempDir() + "warm-other-ca";
    std::filesystem::create_directories(directory);
    test::StandinProcess::makeCertificates(directory);
    Config trustingAnotherCa;
    trustingAnotherCa.extraCaFile = directory + "/ca.pem";
    CurlTransport untrusting(trustingAnotherCa);
    const json before = standin->lastRequest();
    untrusting.warmUp(standin->host());
    const HttpResponse reply = await(*start(untrusting, usageRequest(url("/v2/usage"))));
    ASSERT_TRUE(reply.transportError);
    EXPECT_EQ(*reply.transportError, "SSL certificate problem: unable to get local issuer certificate");
    EXPECT_EQ(standin->lastRequest(), before);
    std::filesystem::remove_all(directory);
}

TEST_F(CurlTransportTest, ConcurrentRequestsDoNotWaitForEachOther)
{
    // Whichever of the two reaches the stand-in first is held back.
    standin->scriptNext({{"delay_ms", 1500}});
    auto morning = start(*transport, translateRequest(url("/v2/translate"), "Guten Morgen", "EN-US"));
    auto day = start(*transport, translateRequest(url("/v2/translate"), "Guten Tag", "EN-US"));
    const HttpResponse morningReply = await(*morning);
    const HttpResponse dayReply = await(*day);
    ASSERT_FALSE(morningReply.transportError) << *morningReply.transportError;
    ASSERT_FALSE(dayReply.transportError) << *dayReply.transportError;
    EXPECT_EQ(json::parse(morningReply.body)["translations"][0]["text"], "Good morning");
    EXPECT_EQ(json::parse(dayReply.body)["translations"][0]["text"], "Good day");
    EXPECT_LT(std::min(morning->took(), day->took()), 1000ms);
    EXPECT_GE(std::max(morning->took(), day->took()), 1500ms);
}

TEST_F(CurlTransportTest, ReusesTheConnectionForTheNextRequest)
{
    ASSERT_FALSE(exchange(usageRequest(url("/v2/usage"))).transportError);
    const int firstPort = standin->lastRequest()["remote_port"];
    ASSERT_FALSE(exchange(usageRequest(url("/v2/usage"))).transportError);
    EXPECT_EQ(standin->lastRequest()["remote_port"], firstPort);

    CurlTransport another(trustingStandin());
    ASSERT_FALSE(await(*start(another, usageRequest(url("/v2/usage")))).transportError);
    EXPECT_NE(standin->lastRequest()["remote_port"], firstPort);
}

TEST_F(CurlTransportTest, DestroyingCancelsRequestsInFlight)
{
    standin->scriptNext({{"delay_ms", 30000}});
    const HttpRequest request = translateRequest(url("/v2/translate"), "held back until cancelled", "EN-US");
    CurlTransport* const shuttingDown = transport.get();
    auto held = std::make_shared<Call>();
    calls.push_back(held);
    std::shared_ptr<Call> sentFromCancellation;
    shuttingDown->send(request, [&, held](HttpResponse reply) {
        // A completion that sends again while the transport shuts down gets its answer too.
        sentFromCancellation = start(*shuttingDown, usageRequest(url("/v2/usage")));
        held->completions++;
        held->promise.set_value(std::move(reply));
    });
    auto arrived = [&] { return standin->lastRequest().value("body", "") == request.body; };
    ASSERT_TRUE(parlivo::test::spinUntil(arrived, 10s));

    const auto destroying = Clock::now();
    transport.reset();
    EXPECT_LT(Clock::now() - destroying, 2s);
    ASSERT_EQ(held->future.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(held->future.get().transportError, "Request cancelled");
    ASSERT_TRUE(sentFromCancellation);
    ASSERT_EQ(sentFromCancellation->future.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(sentFromCancellation->future.get().transportError, "Request cancelled");
}

TEST_F(CurlTransportTest, BoundsTheReplySize)
{
    const std::pair<std::size_t, bool> cases[] = {{4 * 1024 * 1024, true}, {33 * 1024 * 1024, false}};
    for (const auto& [size, accepted] : cases) {
        SCOPED_TRACE(size);
        standin->scriptNext({{"body", std::string(size, 'x')}, {"content_type", "text/plain"}});
        const HttpResponse reply = exchange(usageRequest(url("/v2/usage")));
        if (accepted) {
            ASSERT_FALSE(reply.transportError) << *reply.transportError;
            EXPECT_EQ(reply.body.size(), size);
        } else {
            ASSERT_TRUE(reply.transportError);
            EXPECT_EQ(*reply.transportError, "The reply was larger than 32 MB and was not read to the end");
        }
    }
}

} // namespace
} // namespace parlivo
