// The MyMiniFactory library: REST registration and downloads over the transfer
// class, the MQTT link over Paho's synchronous client, and the worker threads.
#include "cloudprinter/myminifactory/MyMiniFactory.h"

#include "cloudprinter/myminifactory/Json.h"
#include "cloudprinter/myminifactory/NetworkManager.h"
#include "platform/timescale.h"

#include <MQTTClient.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace myminifactory {

namespace {

constexpr int kKeepAliveSeconds = 10;
constexpr int kDisconnectTimeoutMs = 1000;  // the broker's goodbye; the socket goes either way
constexpr int kRequestSeconds = 30;         // a REST request that takes longer has failed
// Reports share this one topic, while commands come in on a topic of the printer's own, the prefix
// followed by its token: token abc listens on /printers/abc.
constexpr const char *kStatusTopic = "/printers";
constexpr const char *kCommandTopicPrefix = "/printers/";

// One worker thread: started for one job, counted running until the job
// returns, joined before the next start or on stop.
class Worker {
public:
    ~Worker() { join(); }
    // A finished thread stays joinable until someone joins it, so the flag is needed to tell a
    // finished job from one still at work.
    bool running() const { return m_thread.joinable() && !m_done; }
    // 0, or the system's error number when no thread could be made.
    int start(std::function<void()> body)
    {
        // Assigning to a std::thread that is still joinable ends the program, so the previous job
        // is waited for first. A caller that must not block checks running() beforehand.
        join();
        // Cleared before the thread exists, so running() is already true when start returns, even
        // if the job has not had its first turn.
        m_done = false;
        try {
            m_thread = std::thread([this, body] {
                body();
                m_done = true;
            });
        } catch (const std::system_error &e) {
            m_done = true;
            // Zero means success to the callers, so an exception that carries the code 0 is turned
            // into EAGAIN.
            return e.code().value() != 0 ? e.code().value() : EAGAIN;
        }
        return 0;
    }
    void join()
    {
        if (!m_thread.joinable())
            return;
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();  // a job that stops its own kind
        else
            m_thread.join();
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_done{true};
};

std::string firstWord(const std::string &text)
{
    // Leading blanks are skipped, and text of blanks alone gives an empty word. For "  denied by
    // server" the word begins at 2 and ends at 8, giving "denied".
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return std::string();
    const auto end = text.find_first_of(" \t\r\n", begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The transfer's progress goes to a stored callback; a set flag stops it.
struct TransferWatch {
    std::function<void(double, double)> progress;
    const std::atomic<bool> *stop = nullptr;
    static int callback(void *self, double total, double now)
    {
        auto *w = static_cast<TransferWatch *>(self);
        // Registration passes no progress function and uses the watch for its stop flag alone.
        if (w->progress)
            w->progress(total, now);
        // The non-zero result asks the transfer to stop. The progress function is called before
        // the flag is looked at, so it may hear one more step after a stop was asked for.
        return w->stop != nullptr && *w->stop ? 1 : 0;
    }
};

}  // namespace

class MyMiniFactoryImpl {
public:
    // Both service addresses are built once here and stay constant, so worker threads read them
    // without a lock.
    MyMiniFactoryImpl(const std::string &clientId, const Environment &env)
        : m_env(env), m_clientId(clientId), m_registerUrl(env.serviceUrl + "/api/v2/printer"),
          m_printFileUrl(env.serviceUrl + "/api/v2/print-file")
    {
    }

    ~MyMiniFactoryImpl()
    {
        // The flag goes up before the join, otherwise the join would wait for the whole transfer.
        // The downloads below follow the same order.
        m_registerStop = true;
        m_registerThread.join();
        // The status loop must have ended before the link is closed, because it reconnects by
        // itself and could create a new client after the old one was destroyed. A connection
        // attempt has no stop flag, so disconnectServer waits for it to finish.
        stopReportStatus();
        m_downloadStop = true;
        m_downloadThread.join();
        m_gcodeStop = true;
        m_gcodeThread.join();
        disconnectServer();
    }

    // ---- registration ----

    int registerPrinter(const PrinterInfo &info, RegisterResponse &out)
    {
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_info = info;
        }
        // A stop asked for meanwhile holds: a thread that passed its own stop
        // check must not wake a registration that the caller ended.
        RegisterResponse response;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            // Registration works on a copy, so the lock is not held during the request. Starting
            // from the stored answer means that a failed attempt keeps the code, token and
            // addresses of the last successful one and changes only the error.
            response = m_response;
        }
        const int result = runRegistration(info, response);
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_response = response;
        }
        out = response;
        // An empty error after success also clears what errorMessage() reported before.
        setError(response.error);
        return result;
    }

    int registerPrinter(const PrinterInfo &info, MyMiniFactory::RegisterCallback done)
    {
        // An earlier registration is told to stop and waited for before the flag is lowered.
        // Lowering it first could let the old request run on to its end.
        m_registerStop = true;
        m_registerThread.join();
        m_registerStop = false;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_info = info;
        }
        setError(std::string());
        // The job captures info and done by value, since the caller's own may be gone by the time
        // it runs. Its outcome reaches the caller only through the callback's response;
        // errorMessage() covers just the failure to start the thread.
        const int err = m_registerThread.start([this, info, done] {
            RegisterResponse response;
            {
                std::lock_guard<std::mutex> lock(m_stateMutex);
                response = m_response;
            }
            runRegistration(info, response);
            {
                std::lock_guard<std::mutex> lock(m_stateMutex);
                m_response = response;
            }
            // The callback runs on the worker thread with no lock held, and only after the
            // response is stored.
            if (done)
                done(response);
        });
        if (err != 0) {
            setError("create register thread fail, " + std::string(strerror(err)));
            fprintf(stderr, "%s\n", errorMessage().c_str());
        }
        return err;
    }

    int stopRegisterPrinter()
    {
        // The flag stays raised after this. The threaded registration lowers it again, while the
        // direct one leaves it as it finds it and so can be ended by an earlier stop.
        m_registerStop = true;
        m_registerThread.join();
        return 0;
    }

    // ---- MQTT link ----

    int connectServer(const PrinterInfo &info, MyMiniFactory::CommandCallback onCommand,
                      MyMiniFactory::LostCallback onLost)
    {
        setError(std::string());
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            // Stored before connecting, because connectMQTT takes the token from here and a
            // command may arrive as soon as the subscription stands. The token must come in with
            // info: a registration stores its answer separately and does not copy the token over.
            m_info = info;
            m_onCommand = std::move(onCommand);
            m_onLost = std::move(onLost);
        }
        std::string message;
        const int result = connectMQTT(message);
        setError(message);
        return result;
    }

    int connectServer(const PrinterInfo &info, MyMiniFactory::CommandCallback onCommand,
                      MyMiniFactory::LostCallback onLost, MyMiniFactory::ConnectedCallback onConnected)
    {
        // Waits for an earlier attempt before its callbacks are replaced, so that attempt runs to
        // its end with the callbacks it was given.
        m_connectThread.join();
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_info = info;
            m_onCommand = std::move(onCommand);
            m_onLost = std::move(onLost);
        }
        setError(std::string());
        // The connection error goes to onConnected as its message and not to errorMessage(),
        // unlike in the direct form.
        const int err = m_connectThread.start([this, onConnected] {
            std::string message;
            const int result = connectMQTT(message);
            if (onConnected)
                onConnected(result, message);
        });
        if (err != 0) {
            setError("create connect thread fail, " + std::string(strerror(err)));
            fprintf(stderr, "%s\n", errorMessage().c_str());
        }
        return err;
    }

    int disconnectServer()
    {
        setError(std::string());
        // Joined before the client lock is taken: the connecting thread needs that same lock, so
        // joining while holding it would leave both waiting for each other.
        m_connectThread.join();
        std::lock_guard<std::mutex> lock(m_clientMutex);
        if (m_client != nullptr) {
            // Destroying alone leaves the connection open until the broker's keep-alive ends it.
            if (MQTTClient_isConnected(m_client) != 0)
                MQTTClient_disconnect(m_client, kDisconnectTimeoutMs);
            MQTTClient_destroy(&m_client);
            // The null handle marks the link as closed. Later publishes fail without touching
            // Paho, and the next connect creates a fresh client.
            m_client = nullptr;
        }
        return 0;
    }

    bool isServerConnected()
    {
        // Asking for the state also clears the last error, so errorMessage() has to be read before
        // this call if it is still wanted.
        setError(std::string());
        std::lock_guard<std::mutex> lock(m_clientMutex);
        return m_client != nullptr && MQTTClient_isConnected(m_client) != 0;
    }

    int reportStatus(const PrinterStatus &status, bool now)
    {
        {
            std::lock_guard<std::mutex> lock(m_statusMutex);
            // Only the newest status is kept. Two reports stored within one interval result in the
            // second alone being sent by the loop.
            m_status = status;
        }
        // Without now, 0 means only that the status was stored; whether it gets out is known
        // later, in the loop.
        return now ? publishStored() : 0;
    }

    int startReportStatus(int seconds)
    {
        // A running loop is ended first, so calling this again changes the interval rather than
        // adding a second loop. It also makes lowering the stop flag below harmless to the old
        // thread.
        stopReportStatus();
        {
            std::lock_guard<std::mutex> lock(m_statusMutex);
            m_statusStop = false;
            m_interval = seconds;
        }
        const int err = m_statusThread.start([this] { statusLoop(); });
        if (err != 0)
            fprintf(stderr, "create status thread fail, %d\n", err);
        return err;
    }

    int stopReportStatus()
    {
        {
            std::lock_guard<std::mutex> lock(m_statusMutex);
            // Set under the mutex that the waiting loop uses. Otherwise the flag could change
            // between the loop's test and its sleep, the wake-up would be lost, and the join would
            // last a whole interval.
            m_statusStop = true;
        }
        m_statusWake.notify_all();
        m_statusThread.join();
        return 0;
    }

    // ---- downloads ----

    int download(const std::string &url, const std::string &path, MyMiniFactory::ProgressCallback progress,
                 MyMiniFactory::DoneCallback done, int tries)
    {
        // A second download is refused rather than queued. The job counts as running until its
        // done callback has returned, so starting the next download from inside that callback is
        // refused as well.
        if (m_downloadThread.running()) {
            setError("download thread is already exist");
            fprintf(stderr, "%s\n", errorMessage().c_str());
            return -1;
        }
        // Lowered only once no job is running, so that a stop meant for the previous download does
        // not end this one.
        m_downloadStop = false;
        setError(std::string());
        const int err = m_downloadThread.start([this, url, path, progress, done, tries] {
            // The watch and the parameters live on the worker's stack and are passed by pointer.
            // That holds because the transfer call returns before the job's scope ends.
            TransferWatch watch{progress, &m_downloadStop};
            RequestParam param;
            param.stop = &m_downloadStop;
            param.tries = tries;
            param.progressCallback = &TransferWatch::callback;
            param.userData = &watch;
            ResponseResult response;
            NetworkManager transfer;
            const int r = transfer.download(url, path, param, response);
            // The transfer's result 1 means stopped and is passed on as such, so a caller can tell
            // its own stop from a failure, which carries the response's text.
            if (done)
                done(r, r == 0 ? "success" : r == 1 ? "download stopped" : response.text);
        });
        if (err != 0) {
            setError("create download thread fail, " + std::string(strerror(err)));
            fprintf(stderr, "%s\n", errorMessage().c_str());
        }
        return err;
    }

    int stopDownload()
    {
        // Only asks for the stop and returns at once. The job ends when its transfer next looks at
        // the flag, and done is still called then.
        m_downloadStop = true;
        return 0;
    }

    int downloadGcode(const std::string &taskId, const std::string &path, MyMiniFactory::ProgressCallback progress,
                      MyMiniFactory::DoneCallback done, int tries)
    {
        // Has its own thread and stop flag, so one download of each kind can run at the same time.
        // This refusal is printed but does not reach errorMessage().
        if (m_gcodeThread.running()) {
            fprintf(stderr, "download gcode thread is already exist\n");
            return -1;
        }
        m_gcodeStop = false;
        std::string token;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            // The token is the one from the last PrinterInfo handed to registration or connection.
            // It is copied here, so a later change does not affect a download already started.
            token = m_info.printer_token;
        }
        // Values from the service go into the query encoded, so that none can
        // add or change a parameter.
        const std::string url =
            m_printFileUrl + "?task_id=" + urlEncode(taskId) + "&printer_token=" + urlEncode(token);
        const int err = m_gcodeThread.start([this, url, path, progress, done, tries] {
            TransferWatch watch{progress, &m_gcodeStop};
            RequestParam param;
            param.stop = &m_gcodeStop;
            param.headers = {"X-Api-Key: " + m_env.apiKey, "Connection: keep-alive"};
            param.tries = tries;
            param.progressCallback = &TransferWatch::callback;
            param.userData = &watch;
            ResponseResult response;
            NetworkManager transfer;
            const int r = transfer.download(url, path, param, response);
            int result = r;
            std::string message;
            if (r == 0) {
                message = "success";
            } else if (r == 1) {
                message = "download stopped";
            } else if (response.code < 200 || response.code > 299) {
                // The service refused: its status, and the first word of its answer.
                result = static_cast<int>(response.code);
                message = firstWord(response.text);
            } else {
                message = response.text;
            }
            if (done)
                done(result, message);
        });
        if (err != 0)
            fprintf(stderr, "create download gcode thread fail, %d\n", err);
        return err;
    }

    int stopDownloadGcode()
    {
        // As with stopDownload, this does not wait for the thread; the destructor does.
        m_gcodeStop = true;
        return 0;
    }

    std::string errorMessage()
    {
        std::lock_guard<std::mutex> lock(m_errorMutex);
        return m_error;
    }

private:
    void setError(const std::string &text)
    {
        std::lock_guard<std::mutex> lock(m_errorMutex);
        m_error = text;
    }

    // Steps of one registration; response.error is left non-empty on every failure.
    int runRegistration(const PrinterInfo &info, RegisterResponse &response)
    {
        // Only the error is cleared. The other fields keep what the caller put in and are
        // overwritten at the end, once every check has passed.
        response.error.clear();
        Json::Value request(Json::objectValue);
        request["manufacturer"] = info.manufacturer;
        request["model"] = info.model;
        request["firmware_version"] = info.firmware_version;
        request["serial_number"] = info.serial_number;
        request["mac_address"] = info.mac_address;
        const std::string body = compactJson(request);

        // No progress is wanted, but the watch still carries the stop flag into the transfer.
        TransferWatch watch{nullptr, &m_registerStop};
        RequestParam param;
        param.stop = &m_registerStop;
        param.headers = {"X-Api-Key: " + m_env.apiKey, "Content-Type: application/json", "Connection: keep-alive"};
        param.timeout = kRequestSeconds;
        param.progressCallback = &TransferWatch::callback;
        param.userData = &watch;
        ResponseResult answer;
        NetworkManager transfer;
        const int r = transfer.post(m_registerUrl, body, param, answer);
        // This branch is for a request that did not complete. An HTTP error status is handled
        // further down, so the caller gets either the transfer's code or the service's status.
        if (r != 0) {
            response.error = "post date error";
            fprintf(stderr, "register post data (%s) to url (%s) error, ret (%d)\n", body.c_str(),
                    m_registerUrl.c_str(), r);
            return r;
        }
        Json::Value root;
        // Parsing comes before the status check, so an error page that is not JSON gives -1 and
        // not its status. A 502 with an HTML body returns -1; a 401 with a JSON body returns 401.
        if (!parseJson(answer.text, root)) {
            response.error = "json paser error";
            printf("json reader parse error\n");
            fflush(stdout);
            return -1;
        }
        if (answer.code < 200 || answer.code > 299) {
            // The whole answer becomes the error text, which lets the caller show what the service
            // said.
            response.error = answer.text;
            fprintf(stderr, "register response error, code (%ld), response (%s)\n", answer.code,
                    answer.text.c_str());
            return static_cast<int>(answer.code);
        }
        // Members are read as text, so a numeric code arrives as digits, and an absent member
        // gives an empty string that replaces the earlier value.
        response.code = jsonMember(root, "code");
        response.printer_token = jsonMember(root, "printer_token");
        response.qr_url = jsonMember(root, "qr_url");
        response.qr_image_url = jsonMember(root, "qr_image_url");
        response.qr_image_url_bmp = jsonMember(root, "qr_image_url_bmp");
        return 0;
    }

    static void connectionLost(void *context, char *cause)
    {
        auto *self = static_cast<MyMiniFactoryImpl *>(context);
        if (self == nullptr)
            return;
        // The callback is copied under the lock and called after it is released, so it may call
        // back into functions that take the same lock.
        MyMiniFactory::LostCallback onLost;
        {
            std::lock_guard<std::mutex> lock(self->m_stateMutex);
            onLost = self->m_onLost;
        }
        if (onLost)
            onLost(cause != nullptr ? std::string(cause) : std::string("connect lost"));
    }

    static int messageArrived(void *context, char *topicName, int, MQTTClient_message *message)
    {
        // An MQTT payload has a length but no closing zero, so the string is built from the
        // length. An empty message gives an empty text.
        const std::string text(static_cast<const char *>(message->payload),
                               message->payloadlen > 0 ? static_cast<size_t>(message->payloadlen) : 0);
        printf("Arrived Message: %s\n", text.c_str());
        fflush(stdout);
        if (context != nullptr)
            static_cast<MyMiniFactoryImpl *>(context)->messageReceived(text);
        // With callbacks set, Paho leaves freeing the message and the topic to this function. The
        // 1 returned afterwards says the message was dealt with; 0 would make Paho offer it again,
        // which must not happen once it is freed.
        MQTTClient_freeMessage(&message);
        MQTTClient_free(topicName);
        return 1;
    }

    // Reports are published at quality of service 0, which has no acknowledgement to follow up.
    static void deliveryComplete(void *, MQTTClient_deliveryToken) {}

    void messageReceived(const std::string &text)
    {
        ActionParam command;
        {
            std::lock_guard<std::mutex> lock(m_actionMutex);
            // The command is read into a member, so the lock covers both the parsing and the copy.
            // A text that cannot be read is logged and does not reach the callback.
            if (!readCommand(text, m_action)) {
                fprintf(stderr, "json parse (%s) error\n", text.c_str());
                return;
            }
            command = m_action;
        }
        // Copied and called outside the locks, like the lost callback, so that a handler can
        // report a status or store new callbacks without blocking on itself.
        MyMiniFactory::CommandCallback onCommand;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            onCommand = m_onCommand;
        }
        if (onCommand)
            onCommand(command);
    }

    int connectMQTT(std::string &message)
    {
        message.clear();
        std::string token;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            // The token is copied and the state lock released before the client lock is taken. The
            // two are not held together here, so they need no fixed order.
            token = m_info.printer_token;
        }
        // Held through the connect and the subscribe, both of which wait for the broker.
        // Publishing, asking for the state and disconnecting wait that long too.
        std::lock_guard<std::mutex> lock(m_clientMutex);
        if (m_client == nullptr) {
            // Created on the first connection only; a reconnect uses the same handle with its
            // callbacks. Without persistence, Paho keeps messages in flight in memory, so they do
            // not survive a restart.
            int rc = MQTTClient_create(&m_client, m_env.brokerUrl.c_str(), m_clientId.c_str(),
                                       MQTTCLIENT_PERSISTENCE_NONE, nullptr);
            if (rc != MQTTCLIENT_SUCCESS) {
                m_client = nullptr;
                message = connectErrorString(rc);
                fprintf(stderr, "MQTTClient_create error, %d, %s\n", rc, message.c_str());
                return rc;
            }
            // Paho requires the callbacks to be set while the client is disconnected, so this
            // comes before the connect. With them set, messages arrive on Paho's own thread.
            rc = MQTTClient_setCallbacks(m_client, this, &connectionLost, &messageArrived, &deliveryComplete);
            if (rc != MQTTCLIENT_SUCCESS) {
                message = connectErrorString(rc);
                fprintf(stderr, "MQTTClient_setCallbacks error, %d, %s\n", rc, message.c_str());
                // A client without callbacks must not be kept, since the next call would take the
                // handle as ready and skip this step.
                MQTTClient_destroy(&m_client);
                m_client = nullptr;
                return rc;
            }
        }
        MQTTClient_connectOptions options = MQTTClient_connectOptions_initializer;
        options.keepAliveInterval = kKeepAliveSeconds;
        // Asks the broker to keep this client's session between connections, matched by the client
        // id, so the id must stay the same and be used by one client at a time.
        options.cleansession = 0;
        // The options hold bare pointers. They stay valid because the environment is a constant
        // member that lives as long as this object.
        options.username = m_env.mqttUser.c_str();
        options.password = m_env.apiKey.c_str();
        int rc = MQTTClient_connect(m_client, &options);
        if (rc != MQTTCLIENT_SUCCESS) {
            message = connectErrorString(rc);
            fprintf(stderr, "MQTTClient_connect error, %d, %s\n", rc, message.c_str());
            return rc;
        }
        const std::string topic = kCommandTopicPrefix + token;
        // Repeated after every successful connect, so a reconnect picks up a token that changed
        // meanwhile. The 0 is the quality of service: a command may be lost but is not sent twice.
        rc = MQTTClient_subscribe(m_client, topic.c_str(), 0);
        if (rc != MQTTCLIENT_SUCCESS) {
            message = connectErrorString(rc);
            // The topic names the token: logged without it.
            fprintf(stderr, "MQTTClient_subscribe topic (%s) error, %d, %s\n", kCommandTopicPrefix, rc,
                    message.c_str());
            return rc;
        }
        return 0;
    }

    int publishStored()
    {
        // One report at a time, from its copy to its publish: the status loop's
        // copy of a finished print's "done" must not reach the service after
        // the "free" that followed it.
        std::lock_guard<std::mutex> order(m_publishMutex);
        // Status and identity are copied under their own locks, one after the other, so that
        // neither is held while the report is built and sent.
        PrinterStatus status;
        {
            std::lock_guard<std::mutex> lock(m_statusMutex);
            status = m_status;
        }
        PrinterInfo info;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            info = m_info;
        }
        const Json::Value report = statusObject(status, info);
        const std::string payload = compactJson(report);
        // Stays in place when there is no client. It differs from the disconnected code, so the
        // status loop does not try to connect a link that was not opened or has been closed.
        int rc = MQTTCLIENT_FAILURE;
        {
            std::lock_guard<std::mutex> lock(m_clientMutex);
            if (m_client != nullptr)
                rc = MQTTClient_publish(m_client, kStatusTopic, static_cast<int>(payload.size()), payload.data(), 0,
                                        0, nullptr);
        }
        if (rc != MQTTCLIENT_SUCCESS) {
            // The token is taken out of a copy for the log; the payload that was to be sent is
            // unchanged.
            Json::Value withoutToken = report;
            withoutToken.removeMember("printer_token");
            std::string shown = compactJson(withoutToken);
            // Drops the line feed that compactJson adds, which would otherwise break the log line
            // in two.
            shown.pop_back();
            fprintf(stderr, "MQTTClient_publishMessage (%s) error, %d, %s\n", shown.c_str(), rc,
                    connectErrorString(rc).c_str());
        }
        return rc;
    }

    // Waits one interval; false when stopped meanwhile.
    bool waitInterval()
    {
        std::unique_lock<std::mutex> lock(m_statusMutex);
        const auto wait = tessaro::scaled(std::chrono::seconds(m_interval), std::chrono::milliseconds(1));
        // The condition is tested before sleeping and after each wake-up, so a stop made before
        // the wait began is seen, and a chance wake-up does not shorten the interval.
        m_statusWake.wait_for(lock, wait, [this] { return m_statusStop; });
        return !m_statusStop;
    }

    bool statusStopped()
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        return m_statusStop;
    }

    void statusLoop()
    {
        // Publishes first and waits afterwards, so the first report goes out as soon as the loop
        // starts.
        while (!statusStopped()) {
            // The result is kept across the wait, so after a lost link one interval passes before
            // the reconnect. Reports follow straight after it: with 5 seconds, the failed report,
            // 5 seconds, the reconnect, then the next report at once.
            const int rc = publishStored();
            if (!waitInterval())
                break;
            if (rc == MQTTCLIENT_DISCONNECTED) {
                fprintf(stderr, "MQTT disconnected, try to reconnected\n");
                std::string ignored;
                // The message is dropped because connectMQTT has already printed it. If the
                // attempt fails, the next publish fails as well and, if it again says
                // disconnected, leads to another attempt an interval later.
                connectMQTT(ignored);
            }
        }
    }

    const Environment m_env;
    const std::string m_clientId;
    const std::string m_registerUrl;
    const std::string m_printFileUrl;

    std::mutex m_errorMutex;
    std::string m_error;

    std::mutex m_stateMutex;  // info, response and the callbacks
    PrinterInfo m_info;
    RegisterResponse m_response;
    MyMiniFactory::CommandCallback m_onCommand;
    MyMiniFactory::LostCallback m_onLost;

    std::mutex m_clientMutex;  // the MQTT handle: made, used and destroyed apart
    MQTTClient m_client = nullptr;

    std::mutex m_actionMutex;
    ActionParam m_action;

    std::mutex m_publishMutex;  // taken before the others, held across one report
    std::mutex m_statusMutex;
    std::condition_variable m_statusWake;
    PrinterStatus m_status;
    // Guarded by the status mutex together with the status and the stop flag. startReportStatus
    // replaces this value before its thread begins.
    int m_interval = 5;
    bool m_statusStop = false;

    std::atomic<bool> m_registerStop{false};
    std::atomic<bool> m_downloadStop{false};
    std::atomic<bool> m_gcodeStop{false};

    // Declared last so that they are destroyed first: each worker joins its thread in its
    // destructor while the mutexes and data the job uses still exist. New members that a job
    // touches belong above this line.
    Worker m_registerThread, m_connectThread, m_statusThread, m_downloadThread, m_gcodeThread;
};

MyMiniFactory::MyMiniFactory(const std::string &clientId, bool staging)
    : impl(std::make_shared<MyMiniFactoryImpl>(clientId, loadEnvironment(staging)))
{
}

MyMiniFactory::MyMiniFactory(const std::string &clientId, const Environment &environment)
    : impl(std::make_shared<MyMiniFactoryImpl>(clientId, environment))
{
}

MyMiniFactory::~MyMiniFactory() = default;

int MyMiniFactory::registerPrinter(const PrinterInfo &info, RegisterResponse &out)
{
    return impl->registerPrinter(info, out);
}
int MyMiniFactory::registerPrinter(const PrinterInfo &info, RegisterCallback done)
{
    return impl->registerPrinter(info, std::move(done));
}
int MyMiniFactory::stopRegisterPrinter() { return impl->stopRegisterPrinter(); }
int MyMiniFactory::connectServer(const PrinterInfo &info, CommandCallback onCommand, LostCallback onLost)
{
    return impl->connectServer(info, std::move(onCommand), std::move(onLost));
}
int MyMiniFactory::connectServer(const PrinterInfo &info, CommandCallback onCommand, LostCallback onLost,
                                 ConnectedCallback onConnected)
{
    return impl->connectServer(info, std::move(onCommand), std::move(onLost), std::move(onConnected));
}
int MyMiniFactory::disconnectServer() { return impl->disconnectServer(); }
bool MyMiniFactory::isServerConnected() { return impl->isServerConnected(); }
int MyMiniFactory::reportStatus(const PrinterStatus &status, bool now) { return impl->reportStatus(status, now); }
int MyMiniFactory::startReportStatus(int seconds) { return impl->startReportStatus(seconds); }
int MyMiniFactory::stopReportStatus() { return impl->stopReportStatus(); }
int MyMiniFactory::download(const std::string &url, const std::string &path, ProgressCallback progress,
                            DoneCallback done, int tries)
{
    return impl->download(url, path, std::move(progress), std::move(done), tries);
}
int MyMiniFactory::stopDownload() { return impl->stopDownload(); }
int MyMiniFactory::downloadGcode(const std::string &taskId, const std::string &path, ProgressCallback progress,
                                 DoneCallback done, int tries)
{
    return impl->downloadGcode(taskId, path, std::move(progress), std::move(done), tries);
}
int MyMiniFactory::stopDownloadGcode() { return impl->stopDownloadGcode(); }
std::string MyMiniFactory::errorMessage() { return impl->errorMessage(); }

}  // namespace myminifactory
