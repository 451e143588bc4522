/*
 * Posts forms through libcurl's multi interface without blocking the caller. PostForm checks the
 * URL and the form size, sets up a Transfer and hands it to the multi handle; Step then moves the
 * data and finishes each request. Step is driven by a routine on the current Application, or by
 * calling Update, with WaitForActivity to sleep between calls. The transfers live in a shared Impl
 * that the routine holds only weakly, so closing the client ends the routine and cancels what is
 * still open.
 */
#include "platform/http/HttpClient.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/http/HttpForm.h"
#include "platform/http/HttpRequest.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace Brasswick::Engine {

namespace {

// One open transfer and everything libcurl reads from while it runs.
struct Transfer {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string response;
    bool overflow = false;
    char errorText[CURL_ERROR_SIZE] = {};
    std::shared_ptr<HttpRequest> request;

    Transfer() = default;
    // libcurl keeps pointers into this object and the destructor frees its handles, so a copy
    // would free them twice.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        if (easy) {
            // The easy handle goes first because it still refers to the mime parts and headers.
            // Both frees below accept null.
            curl_easy_cleanup(easy);
        }
        curl_mime_free(mime);
        curl_slist_free_all(headers);
    }
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the stored reply never exceeds the limit; one of exactly
    // MaxResponseBytes still passes.
    if (transfer->response.size() + bytes > HttpClient::MaxResponseBytes) {
        transfer->overflow = true;
        return 0;  // anything but `bytes` ends the transfer
    }
    transfer->response.append(data, bytes);
    return bytes;
}

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    // A part the URL lacks, such as a user name, gives an empty string.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) {
        return {};
    }
    std::string value(text);
    curl_free(text);
    return value;
}

// Joins the form's fields in order: a = "x y" and b = "1&2" become "a=x%20y&b=1%262".
std::string UrlEncoded(CURL* easy, const HttpForm& form)
{
    std::string body;
    const auto escape = [&](const std::string& text) {
        char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
        if (escaped) {
            body += escaped;
            curl_free(escaped);
        }
    };
    for (const HttpForm::Field& field : form.Fields()) {
        if (!body.empty()) {
            body += '&';
        }
        escape(field.name);
        body += '=';
        escape(field.value);
    }
    return body;
}

curl_mime* Multipart(CURL* easy, const HttpForm& form)
{
    curl_mime* mime = curl_mime_init(easy);
    for (const HttpForm::Field& field : form.Fields()) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, field.name.c_str());
        // curl_mime_data copies the bytes, so the caller's form may be gone before the transfer
        // runs.
        curl_mime_data(part, field.value.data(), field.value.size());
    }
    for (const HttpForm::FilePart& file : form.Files()) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, file.name.c_str());
        curl_mime_data(part, file.bytes.data(), file.bytes.size());
        curl_mime_filename(part, file.fileName.c_str());
        curl_mime_type(part, file.mediaType.c_str());
    }
    return mime;
}

} // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    // The routine that advances the transfers, while there are any.
    Application* pumpApplication = nullptr;
    RoutineHandle pump;

    ~Impl()
    {
        // Easy handles must leave the multi handle before it is cleaned up. The requests are told
        // last, from a local list, when no transfer is attached any more.
        for (auto& transfer : transfers) {
            curl_multi_remove_handle(multi, transfer->easy);
        }
        std::vector<std::unique_ptr<Transfer>> cancelled = std::move(transfers);
        curl_multi_cleanup(multi);
        for (auto& transfer : cancelled) {
            transfer->request->Finish(0, {}, "cancelled: the HTTP client was closed");
        }
    }

    // Advances every transfer by whatever is possible without waiting, then completes those that
    // have ended.
    void Step()
    {
        int running = 0;
        curl_multi_perform(multi, &running);
        std::vector<std::unique_ptr<Transfer>> finished;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // Copied now because the message is no longer valid once its handle is removed from
            // the multi handle.
            const CURLcode code = message->data.result;
            auto found = std::find_if(transfers.begin(), transfers.end(),
                                      [&](const auto& transfer) { return transfer->easy == message->easy_handle; });
            if (found == transfers.end()) {
                continue;
            }
            std::unique_ptr<Transfer> transfer = std::move(*found);
            // Taken off the list before Finish, so a callback that posts again can grow the vector
            // without disturbing this transfer.
            transfers.erase(found);
            curl_multi_remove_handle(multi, transfer->easy);
            if (code == CURLE_OK) {
                long status = 0;
                // An HTTP error such as 404 also arrives here as CURLE_OK; the caller sees it in
                // the status, with an empty error text.
                curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
                transfer->request->Finish(status, std::move(transfer->response), {});
            } else {
                // Stopping in Receive shows up as a general write error, so the overflow flag is
                // what identifies an oversized reply. Otherwise libcurl's detailed text is
                // preferred to the generic one for the code.
                std::string error = transfer->overflow || code == CURLE_FILESIZE_EXCEEDED
                                        ? "reply larger than " + std::to_string(MaxResponseBytes) + " bytes"
                                    : transfer->errorText[0] ? std::string(transfer->errorText)
                                                             : std::string(curl_easy_strerror(code));
                transfer->request->Finish(0, {}, std::move(error));
            }
            finished.push_back(std::move(transfer));
        }
        // Freed here, after every completion: a callback may have started another post.
    }
};

Routine HttpClient::Pump(std::weak_ptr<Impl> weak)
{
    while (true) {
        // Holding this through Step keeps Impl alive even if a completion callback destroys the
        // client.
        std::shared_ptr<Impl> state = weak.lock();
        if (!state) {
            co_return;
        }
        state->Step();
        // The routine ends when nothing is open; EnsurePumping starts a new one with the next
        // post.
        if (state->transfers.empty()) {
            co_return;
        }
        state.reset();  // the client may close while the routine waits
        co_yield nullptr;
    }
}

HttpClient::HttpClient() : impl(std::make_shared<Impl>())
{
    GlobalInit();
    impl->multi = curl_multi_init();
}

HttpClient::~HttpClient() = default;

bool HttpClient::IsAllowedUrl(std::string_view url, std::string& reason)
{
    bool plainHttp = false;
    return CheckUrl(url, reason, plainHttp);
}

// Sets reason only on refusal, and plainHttp only for an accepted loopback URL.
bool HttpClient::CheckUrl(std::string_view url, std::string& reason, bool& plainHttp)
{
    plainHttp = false;
    if (url.empty() || url.size() > MaxUrlLength) {
        reason = "refused URL: empty or longer than " + std::to_string(MaxUrlLength) + " characters";
        return false;
    }
    GlobalInit();
    CURLU* parsed = curl_url();
    // A string_view need not end in a null character, which libcurl's C string needs.
    const std::string text(url);
    if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        curl_url_cleanup(parsed);
        reason = "refused URL: not a valid URL";
        return false;
    }
    // The parser gives the scheme in lower case, whatever the URL's spelling.
    const std::string scheme = UrlPart(parsed, CURLUPART_SCHEME);
    const std::string host = UrlPart(parsed, CURLUPART_HOST);
    const bool credentials = !UrlPart(parsed, CURLUPART_USER).empty() || !UrlPart(parsed, CURLUPART_PASSWORD).empty();
    curl_url_cleanup(parsed);
    if (credentials) {
        reason = "refused URL: credentials in the URL are never sent";
        return false;
    }
    if (scheme == "https") {
        return true;
    }
    // The URL parser writes every spelling of the IPv6 loopback address as "[::1]".
    if (scheme == "http" && (host == "127.0.0.1" || host == "[::1]")) {
        plainHttp = true;
        return true;
    }
    reason = "refused URL: only https, or plain http to 127.0.0.1 or [::1] (scheme '" + scheme + "', host '" + host + "')";
    return false;
}

// Returns a request in every case: a refused one is already finished with status 0 and the reason,
// an accepted one finishes in a later Step.
std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string_view url, const HttpForm& form, HttpTimeouts timeouts)
{
    auto request = std::make_shared<HttpRequest>(std::string(url));
    std::string reason;
    bool plainHttp = false;
    if (!CheckUrl(url, reason, plainHttp)) {
        Log::Warning("http: " + reason);
        request->Finish(0, {}, std::move(reason));
        return request;
    }
    if (form.TotalBytes() > MaxRequestBytes) {
        request->Finish(0, {}, "refused: the form is larger than " + std::to_string(MaxRequestBytes) + " bytes");
        return request;
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    CURL* easy = transfer->easy = curl_easy_init();
    const std::string target(url);
    curl_easy_setopt(easy, CURLOPT_URL, target.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is reported as an ordinary 3xx status; following it would lead to a URL that
    // CheckUrl has not seen.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    // Keeps libcurl from using signals for timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connectMilliseconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeouts.totalMilliseconds);
    // Stops a reply whose announced length is too large; Receive counts the bytes for replies that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // The Transfer stays at this address when its unique_ptr moves into the list.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Cindral");
    if (plainHttp) {
        // Plain http goes to a loopback address only, and always directly: through a proxy
        // named by the environment the form would travel in clear text.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    }
    // No "100 continue" round trip for larger bodies.
    transfer->headers = curl_slist_append(nullptr, "Expect:");
    // libcurl does not copy the header list, so the Transfer keeps it until the handle is cleaned
    // up.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (form.IsMultipart()) {
        transfer->mime = Multipart(easy, form);
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    } else {
        transfer->body = UrlEncoded(easy, form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The body is not copied either: it must stay unchanged in the Transfer while the post
        // runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    }
    curl_multi_add_handle(impl->multi, easy);
    impl->transfers.push_back(std::move(transfer));
    EnsurePumping();
    return request;
}

void HttpClient::EnsurePumping()
{
    Application* app = Application::Current();
    // Without a live Application no routine is started, and the caller has to drive the transfers
    // with Update.
    if (!app || app->IsShutDown()) {
        return;
    }
    // The handle means something only to the Application that issued it, so a new Application gets
    // a new routine.
    if (impl->pumpApplication == app && app->Routines().IsRunning(impl->pump)) {
        return;
    }
    impl->pumpApplication = app;
    impl->pump = app->Routines().Start(impl.get(), Pump(impl));
}

void HttpClient::Update()
{
    impl->Step();
}

void HttpClient::WaitForActivity(int maxMilliseconds)
{
    // With nothing open, the poll would sleep for the whole time. It only waits, so Update must
    // still follow to move data.
    if (!impl->transfers.empty()) {
        curl_multi_poll(impl->multi, nullptr, 0, std::max(0, maxMilliseconds), nullptr);
    }
}

std::size_t HttpClient::OpenRequests() const
{
    // Refused posts are never counted, and a finished one has left the list before its request is
    // told.
    return impl->transfers.size();
}

} // namespace Brasswick::Engine
