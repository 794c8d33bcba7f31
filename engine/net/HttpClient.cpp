/*
 * Runs HTTP requests and TCP connection probes whose results are collected and delivered by Poll.
 * Send builds a Transfer, hands it to curl and files it under its id in running; Probe files one
 * that holds a TcpProbe in probes. Poll advances both sets, turns what has ended into Delivery
 * entries in ready and then runs their callbacks. awaitingDelivery holds the ids whose results are
 * still wanted, which is how Cancel reaches a result that has already ended. No lock guards this
 * state, so calls on one client must not overlap between threads.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/net/TcpProbe.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>

#ifndef VEXA_VERSION
// Used when the build defines no version. It has to be a string literal, because the user agent is
// joined from literals at compile time.
#define VEXA_VERSION "0"
#endif

namespace engine {

namespace {

// libcurl is opened when the first transfer starts, not linked: a session that never goes online never maps it and
// its TLS and authentication stack. The functions the client calls, resolved once.
struct CurlApi {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL* easy) = nullptr;
    // Variadic, so nothing converts the last argument to the type libcurl reads: options that take
    // a long need 1L, not 1, and the body size is cast to curl_off_t.
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM* multi, int* queued) = nullptr;
    const char* (*multi_strerror)(CURLMcode code) = nullptr;
    curl_slist* (*slist_append)(curl_slist* list, const char* text) = nullptr;
    void (*slist_free_all)(curl_slist* list) = nullptr;
};

// Names the ABI version, so a library whose functions could differ from the signatures in CurlApi
// is not opened.
constexpr const char* CURL_LIBRARY = "libcurl.so.4";

// ok is set only after every function was found and the global initialisation succeeded; otherwise
// error holds the reason.
struct CurlLoad {
    CurlApi api;
    bool ok = false;
    std::string error;
};

// Opens and initialises libcurl on the first call; the same answer afterwards. Never unloaded.
const CurlLoad& LoadCurl() {
    // The first caller does the work, and a failure is as final as a success: a library installed
    // later is noticed only after a restart.
    static const CurlLoad load = [] {
        CurlLoad result;
        // RTLD_NOW binds the library's functions at once, so unresolved ones fail here with a
        // message and not in the middle of a transfer. RTLD_LOCAL keeps its symbols from resolving
        // those of libraries loaded later.
        void* library = dlopen(CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            result.error = std::string("libcurl is not installed (") + (why != nullptr ? why : CURL_LIBRARY) +
                           "): the game stays offline; install the libcurl4 package to play online";
            return result;
        }
        bool missing = false;
        // Casts the address to the type of the pointer passed in. The compiler cannot check that
        // field and name belong together, so each call below has to pair them correctly. Only the
        // first missing name is reported.
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (function == nullptr && !missing) {
                missing = true;
                result.error = std::string("the installed libcurl lacks ") + name + ": the game stays offline";
            }
        };
        CurlApi& api = result.api;
        resolve(api.global_init, "curl_global_init");
        resolve(api.easy_init, "curl_easy_init");
        resolve(api.easy_cleanup, "curl_easy_cleanup");
        resolve(api.easy_setopt, "curl_easy_setopt");
        resolve(api.easy_getinfo, "curl_easy_getinfo");
        resolve(api.easy_strerror, "curl_easy_strerror");
        resolve(api.multi_init, "curl_multi_init");
        resolve(api.multi_cleanup, "curl_multi_cleanup");
        resolve(api.multi_add_handle, "curl_multi_add_handle");
        resolve(api.multi_remove_handle, "curl_multi_remove_handle");
        resolve(api.multi_perform, "curl_multi_perform");
        resolve(api.multi_info_read, "curl_multi_info_read");
        resolve(api.multi_strerror, "curl_multi_strerror");
        resolve(api.slist_append, "curl_slist_append");
        resolve(api.slist_free_all, "curl_slist_free_all");
        if (missing) {
            return result;
        }
        // Has to succeed before any curl handle is created, which is why ok is still false here.
        if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            result.error = "libcurl failed to initialise: the game stays offline";
            return result;
        }
        result.ok = true;
        return result;
    }();
    if (!load.ok) {
        // LoadCurl is called for every use of curl, so the reason is logged once per process; each
        // request that fails because of it still carries it as its own error.
        static std::once_flag reported;
        std::call_once(reported, [] { Log::Error("[HttpClient] ", load.error); });
    }
    return load;
}

// The loaded functions; only called once LoadCurl() reported them ok.
const CurlApi& Curl() {
    return LoadCurl().api;
}

// The address without its query and fragment: what a log line may show.
std::string ForLog(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

// Send applies this to header names and values, where a line break would begin another header line
// in the request.
bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Host names and numeric addresses only: nothing that could change the meaning of the probe's address.
bool IsPlainHost(const std::string& host) {
    if (host.empty() || host.size() > 253) {
        return false;
    }
    // The colon admits numeric IPv6 addresses. Brackets are not in the set, so a bracketed address
    // is refused; Probe adds them itself for the log.
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':';
    });
}

// Zero, negative and NaN times give 0, which Send takes as no limit. A tiny positive time is
// raised to 1 so that rounding cannot turn it into no limit: 0.0004 s gives 1, 2.5 s gives 2500.
long ToMilliseconds(float seconds) {
    return seconds > 0.0f ? std::max(1L, std::lround(seconds * 1000.0f)) : 0L;
}

} // namespace

// Holds all state that outlives a call. An id is in at most one of running, probes and
// awaitingDelivery, and moves from one of the first two to the last when its transfer ends.
struct HttpClient::Impl {
    // Kept behind a unique_ptr because curl holds raw pointers into it: the private pointer, the
    // write target, the error buffer and the POST body. It must neither move nor die while its
    // handle is in use.
    struct Transfer {
        HttpRequestId id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string requestBody;
        std::string url;
        const char* method = "GET";
        std::string responseBody;
        std::size_t maxResponseBytes = 0;
        // Set by OnData so that Finish can tell an oversized answer from other write errors.
        bool tooLarge = false;
        bool isProbe = false;
        std::string setupError; // a request refused before it started
        char errorBuffer[CURL_ERROR_SIZE] = {};
        Callback onDone;
        ProbeCallback onProbe;
        std::unique_ptr<TcpProbe> probe; // a probe's connect, instead of a curl handle

        // The easy handle goes first, as it still refers to the header list and the error buffer.
        // A handle that was added to the multi has to be removed from it before this runs.
        ~Transfer() {
            if (easy != nullptr) {
                Curl().easy_cleanup(easy);
            }
            if (headers != nullptr) {
                Curl().slist_free_all(headers);
            }
        }
    };

    // A result taken out of curl, waiting for its callback.
    struct Delivery {
        HttpRequestId id = 0;
        Callback onDone;
        ProbeCallback onProbe;
        HttpResponse response;
        ProbeResult probe;
    };

    // Stays null until a Send finds libcurl; a client that only probes never creates it.
    CURLM* multi = nullptr;
    // Shared by requests and probes, so their ids never clash and Cancel needs no hint which kind
    // it is given. Counting starts at 1, and a cancelled id is not handed out again.
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> running;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> probes;
    std::unordered_set<HttpRequestId> awaitingDelivery;
    bool polling = false;

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        std::size_t length = size * count;
        // The limit is inclusive and counts decoded bytes, since curl decompresses before it calls
        // this. With a limit of 1000 and 900 bytes stored, a chunk of 100 is taken and one of 101
        // ends the transfer.
        if (transfer->responseBody.size() + length > transfer->maxResponseBytes) {
            transfer->tooLarge = true;
            return 0; // makes curl stop with a write error
        }
        transfer->responseBody.append(data, length);
        return length;
    }

    // Opens libcurl and the multi handle on the first transfer; false (the reason in LoadCurl) without libcurl.
    bool Online() {
        if (multi == nullptr && LoadCurl().ok) {
            multi = Curl().multi_init();
            if (multi == nullptr) {
                throw std::bad_alloc();
            }
        }
        return multi != nullptr;
    }

    // A new transfer with its curl handle; without libcurl it has none and carries the reason as its setup error
    // (Start delivers it as a failure).
    std::unique_ptr<Transfer> NewTransfer() {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = nextId++;
        // The id is already assigned at this point, so a request that cannot start still has one
        // to report and to cancel.
        if (!Online()) {
            transfer->setupError = LoadCurl().error;
            return transfer;
        }
        transfer->easy = Curl().easy_init();
        if (transfer->easy == nullptr) {
            throw std::bad_alloc();
        }
        CURL* easy = transfer->easy;
        // Lets Poll find its way from the curl handle in a finished message back to this object.
        Curl().easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L); // no SIGALRM for time-outs; we are not alone in the process
        Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        Curl().easy_setopt(easy, CURLOPT_USERAGENT, "vexa/" VEXA_VERSION);
        return transfer;
    }

    HttpRequestId Start(std::unique_ptr<Transfer> transfer) {
        HttpRequestId id = transfer->id;
        if (transfer->setupError.empty()) {
            // A handle that curl refuses is not in the multi, so the transfer may simply be
            // destroyed when this returns.
            CURLMcode added = Curl().multi_add_handle(multi, transfer->easy);
            if (added != CURLM_OK) {
                transfer->setupError = Curl().multi_strerror(added);
            }
        }
        if (!transfer->setupError.empty()) {
            // Delivered by the next Poll like every other result, so callers see one behaviour.
            ready.push_back(Fail(*transfer, transfer->setupError));
            awaitingDelivery.insert(id);
            return id;
        }
        running.emplace(id, std::move(transfer));
        return id;
    }

    // Moves the callbacks out, so it may run only once per transfer. The error goes into both
    // kinds of result, because either callback may be the one that is set.
    Delivery Fail(Transfer& transfer, const std::string& error) {
        Delivery delivery;
        delivery.id = transfer.id;
        delivery.onDone = std::move(transfer.onDone);
        delivery.onProbe = std::move(transfer.onProbe);
        delivery.response.outcome = HttpOutcome::Failed;
        delivery.response.error = error;
        delivery.probe.error = error;
        if (transfer.isProbe) {
            // Probes fail whenever the device is offline, every few seconds: the prober tells what changed.
            Log::Debug("[HttpClient] probe of ", ForLog(transfer.url), " failed: ", error);
        } else {
            Log::Warning("[HttpClient] ", transfer.method, " ", ForLog(transfer.url), " failed: ", error);
        }
        return delivery;
    }

    // Has to run while the easy handle still exists, since times, address and status are read from
    // it.
    Delivery Finish(Transfer& transfer, CURLcode code) {
        CURL* easy = transfer.easy;
        curl_off_t totalMicroseconds = 0;
        Curl().easy_getinfo(easy, CURLINFO_TOTAL_TIME_T, &totalMicroseconds);
        if (code != CURLE_OK) {
            // The most specific reason comes first. For an oversized answer curl itself only knows
            // of a write error, so tooLarge is tested before curl's text; the error buffer can be
            // empty, and then the general text for the code is used.
            std::string error =
                transfer.tooLarge ? "the answer is larger than " + std::to_string(transfer.maxResponseBytes) + " bytes"
                : transfer.errorBuffer[0] != '\0' ? std::string(transfer.errorBuffer)
                                                  : std::string(Curl().easy_strerror(code));
            Delivery delivery = Fail(transfer, error);
            // Fail has already set Failed; a time-out is the one code that is told apart from it.
            if (code == CURLE_OPERATION_TIMEDOUT) {
                delivery.response.outcome = HttpOutcome::TimedOut;
            }
            delivery.response.elapsedSeconds = static_cast<double>(totalMicroseconds) / 1e6;
            if (char* address = nullptr;
                Curl().easy_getinfo(easy, CURLINFO_PRIMARY_IP, &address) == CURLE_OK && address) {
                delivery.probe.address = address;
            }
            return delivery;
        }
        Delivery delivery;
        delivery.id = transfer.id;
        delivery.onDone = std::move(transfer.onDone);
        delivery.onProbe = std::move(transfer.onProbe);
        if (transfer.isProbe) {
            curl_off_t lookup = 0;
            curl_off_t connect = 0;
            Curl().easy_getinfo(easy, CURLINFO_NAMELOOKUP_TIME_T, &lookup);
            Curl().easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connect);
            char* address = nullptr;
            Curl().easy_getinfo(easy, CURLINFO_PRIMARY_IP, &address);
            delivery.probe.succeeded = true;
            delivery.probe.replySeconds = static_cast<double>(std::max<curl_off_t>(0, connect - lookup)) / 1e6;
            delivery.probe.address = address != nullptr ? address : "";
            return delivery;
        }
        // Any HTTP answer counts as completed, 404 and 500 included, because curl is not asked to
        // fail on them. Redirects are not followed either, so a 302 arrives as it is. Callers have
        // to look at status.
        long status = 0;
        Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        delivery.response.outcome = HttpOutcome::Completed;
        delivery.response.status = status;
        delivery.response.body = std::move(transfer.responseBody);
        delivery.response.elapsedSeconds = static_cast<double>(totalMicroseconds) / 1e6;
        return delivery;
    }

    // Results waiting for their callbacks, oldest first.
    std::deque<Delivery> ready;
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
    // The handles have to leave the multi before it is cleaned up. Callbacks that still wait are
    // dropped, not called.
    CancelAll();
    if (impl->multi != nullptr) {
        Curl().multi_cleanup(impl->multi);
    }
}

HttpClient& HttpClient::Main() {
    // Never destroyed: objects destroyed at exit may still cancel their requests.
    static HttpClient* client = new HttpClient();
    return *client;
}

HttpRequestId HttpClient::Send(HttpRequest request, Callback onDone) {
    auto transfer = impl->NewTransfer();
    CURL* easy = transfer->easy;
    transfer->url = std::move(request.url);
    // CURLOPT_POSTFIELDS keeps the pointer and makes no copy, so the body has to live in the
    // transfer, and be in place before the options below are set.
    transfer->requestBody = std::move(request.body);
    transfer->maxResponseBytes = request.maxResponseBytes;
    transfer->onDone = std::move(onDone);
    transfer->method = request.method == HttpMethod::Post ? "POST" : "GET";
    if (easy == nullptr) {
        return impl->Start(std::move(transfer)); // no libcurl: fails with the reason
    }
    Curl().easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnData);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""); // every encoding curl can decode
    // Left unset at 0, which keeps curl's default of no overall time limit.
    if (long ms = ToMilliseconds(request.timeoutSeconds); ms > 0) {
        Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
    }
    if (request.method == HttpMethod::Post) {
        Curl().easy_setopt(easy, CURLOPT_POST, 1L);
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        // With an explicit size the body may be empty or contain zero bytes; otherwise curl would
        // measure it as a C string.
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->requestBody.size()));
    } else {
        Curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // An empty "Expect:" stops curl from waiting for a 100 Continue before larger bodies.
    transfer->headers = Curl().slist_append(transfer->headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
        // A colon in the name would move the border between name and value. The first bad header
        // ends the loop, and its setup error makes Start fail the request without handing it to
        // curl.
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            transfer->setupError = "the header \"" + name + "\" is not a valid header";
            break;
        }
        transfer->headers = Curl().slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    return impl->Start(std::move(transfer));
}

HttpRequestId HttpClient::PostJson(std::string url, std::string json, Callback onDone, float timeoutSeconds) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(json);
    request.headers.emplace_back("Content-Type", "application/json");
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(onDone));
}

HttpRequestId HttpClient::Get(std::string url, Callback onDone, float timeoutSeconds) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(onDone));
}

HttpRequestId HttpClient::Probe(const std::string& host, int port, float timeoutSeconds, ProbeCallback onDone) {
    // Probes are plain TCP connects of their own: a check of the network does not open libcurl.
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->id = impl->nextId++;
    transfer->isProbe = true;
    transfer->onProbe = std::move(onDone);
    // The port is passed separately, so a colon in the host marks a numeric IPv6 address; the
    // brackets keep its colons apart from the one before the port.
    bool numericV6 = host.find(':') != std::string::npos;
    transfer->url = "tcp://" + (numericV6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
    // Checked before a TcpProbe is built. A bad target takes the same path as a refused request:
    // the callback runs from Poll, not from inside this call.
    if (!IsPlainHost(host) || port < 1 || port > 65535) {
        transfer->setupError = "\"" + host + ":" + std::to_string(port) + "\" is not a host and port";
        return impl->Start(std::move(transfer));
    }
    transfer->probe = std::make_unique<TcpProbe>(host, port, timeoutSeconds);
    const HttpRequestId id = transfer->id;
    impl->probes.emplace(id, std::move(transfer));
    return id;
}

bool HttpClient::Cancel(HttpRequestId id) {
    // The transfer has ended but its callback has not run. Dropping the id is enough, because Poll
    // skips entries in ready whose id is gone.
    if (impl->awaitingDelivery.erase(id) > 0) {
        return true;
    }
    if (impl->probes.erase(id) > 0) {
        return true;
    }
    auto found = impl->running.find(id);
    if (found == impl->running.end()) {
        return false;
    }
    // libcurl wants a handle out of the multi before it is cleaned up, and the erase below cleans
    // it up through ~Transfer.
    Curl().multi_remove_handle(impl->multi, found->second->easy);
    impl->running.erase(found);
    return true;
}

void HttpClient::CancelAll() {
    for (auto& [id, transfer] : impl->running) {
        Curl().multi_remove_handle(impl->multi, transfer->easy);
    }
    impl->running.clear();
    impl->probes.clear();
    impl->awaitingDelivery.clear();
    // Also works from inside a callback: Poll has already moved the current delivery out of the
    // queue, and its loop then finds nothing left.
    impl->ready.clear();
}

bool HttpClient::IsRunning(HttpRequestId id) const {
    // Poll takes the id out just before it runs the callback, so within its own callback a request
    // no longer counts as running and Cancel returns false for it.
    return impl->running.count(id) > 0 || impl->probes.count(id) > 0 || impl->awaitingDelivery.count(id) > 0;
}

std::size_t HttpClient::RunningCount() const {
    return impl->running.size() + impl->probes.size() + impl->awaitingDelivery.size();
}

void HttpClient::Poll() {
    // Reached when a callback calls Poll: the nested call does nothing, and the outer loop
    // delivers the remaining results.
    if (impl->polling) {
        return;
    }
    impl->polling = true;
    // Clears the flag on every way out. If a throwing callback left it set, every later Poll would
    // return at once.
    struct ResetFlag {
        bool& flag;
        ~ResetFlag() { flag = false; }
    } resetFlag{impl->polling};

    // An entry in running implies that libcurl is loaded and the multi exists, so the curl calls
    // below need no check of their own.
    if (!impl->running.empty()) {
        int stillRunning = 0;
        // curl_multi_perform does only the work that is ready now; it never waits on a socket.
        Curl().multi_perform(impl->multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = Curl().multi_info_read(impl->multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Impl::Transfer* transfer = nullptr;
            Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied before the removal, because the message is no longer valid once its handle
            // has left the multi.
            CURLcode code = message->data.result;
            Curl().multi_remove_handle(impl->multi, message->easy_handle);
            auto found = transfer != nullptr ? impl->running.find(transfer->id) : impl->running.end();
            if (found == impl->running.end()) {
                continue;
            }
            // The order matters: Finish reads the easy handle, the next line reads the id, and the
            // erase then destroys both with the transfer.
            impl->ready.push_back(impl->Finish(*transfer, code));
            impl->awaitingDelivery.insert(transfer->id);
            impl->running.erase(found);
        }
    }
    for (auto it = impl->probes.begin(); it != impl->probes.end();) {
        Impl::Transfer& transfer = *it->second;
        // True once the probe has ended, in success or failure; until then it stays in the map for
        // the next Poll.
        if (!transfer.probe->Advance()) {
            ++it;
            continue;
        }
        // Refers into the probe, so it has to be copied into the delivery before the erase below
        // destroys the transfer.
        const ProbeResult& result = transfer.probe->Result();
        Impl::Delivery delivery;
        if (result.succeeded) {
            delivery.id = transfer.id;
            delivery.onProbe = std::move(transfer.onProbe);
        } else {
            delivery = impl->Fail(transfer, result.error); // logged as curl's probe failures were
        }
        // Replaces the result in which Fail filled only the error text, so a failed probe also
        // reports whatever else TcpProbe recorded.
        delivery.probe = result;
        impl->ready.push_back(std::move(delivery));
        impl->awaitingDelivery.insert(transfer.id);
        it = impl->probes.erase(it);
    }
    // Callbacks run after curl's bookkeeping, one at a time, so they may send, cancel (also a result that waits
    // here) or poll. A callback that throws leaves the later results for the next Poll.
    while (!impl->ready.empty()) {
        // Taken out of the queue before the callback runs: the callback may clear or extend the
        // queue, and a result whose callback throws must not be delivered a second time.
        Impl::Delivery delivery = std::move(impl->ready.front());
        impl->ready.pop_front();
        if (impl->awaitingDelivery.erase(delivery.id) == 0) {
            continue; // cancelled after it ended
        }
        // Both callbacks may be empty, in which case the result is dropped here.
        if (delivery.onProbe) {
            delivery.onProbe(delivery.probe);
        } else if (delivery.onDone) {
            delivery.onDone(delivery.response);
        }
    }
}

} // namespace engine
