#pragma once

#include <curl/curl.h>

#include <list>
#include <thread>

#include "engine/base/Frame.h"
#include "engine/http/HttpClient.h"

namespace engine {

// The HTTP client's thread, which drives all of its transfers side by side through libcurl.
class HttpLoop : public std::enable_shared_from_this<HttpLoop> {
public:
    struct Job {
        HttpTransferRef transfer;
        HttpClient::TimeOuts timeOuts;
        HttpClient::StateHook stateHook;
        std::function<void(const HttpResponse&)> onDone;
        BackgroundWork work;
    };

    HttpLoop();

    void Add(Job job);
    // Aborts every job, later ones too, and joins the thread. Jobs that ask to be finished first get two seconds.
    void Stop();

private:
    struct Running {
        Job job;
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
        bool tooLong = false;  // the body passed the request's limit
    };

    void Run();
    void Begin(Running& entry);
    void CollectEnded();
    void Remove(std::list<Running>::iterator entry, TransferState state, std::string error);
    static void SetState(const Job& job, TransferState state);
    static void End(const Job& job, TransferState state, std::string error);

    static size_t OnBody(char* data, size_t, size_t size, void* entry);
    static size_t OnHeader(char* data, size_t, size_t size, void* entry);

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::list<Running> running;
    std::mutex mutex;
    std::vector<Job> waiting;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
