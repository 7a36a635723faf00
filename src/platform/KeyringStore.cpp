/*
 * Saves, erases and looks up named secrets through libsecret, whose blocking calls run on one
 * worker thread so that callers don't wait for them. The public methods pack copies of their
 * arguments into a job and post it. The worker runs jobs one at a time in the order posted, so a
 * lookup posted after a store runs after it. One mutex guards the queue and the stop flag.
 */
#include <libsecret/secret.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/SecretStore.h"

namespace gh {
namespace {

constexpr const char* kNameAttribute = "name";
constexpr std::chrono::seconds kTimeToFinish{1};

// Talks to the Secret Service on a worker of its own. Its errors all mean the same to us: there is no keyring.
class KeyringStore : public SecretStore {
public:
    ~KeyringStore() override {
        {
            // Lets a last change through, but does not wait for a prompt that nobody answers.
            std::unique_lock lock(mutex_);
            // The queue is empty only once the running job is done too, since Work pops a job
            // after running it.
            changed_.wait_for(lock, kTimeToFinish, [this] { return jobs_.empty(); });
            stopping_ = true;
        }
        changed_.notify_all();
        // Makes a call that still blocks return, or the join could wait on it without end. The
        // worker uses both objects below, so they are released after the join.
        g_cancellable_cancel(cancel_);
        worker_.join();
        g_object_unref(cancel_);
        secret_schema_unref(schema_);
    }

    void Store(const std::string& name, const std::string& secret) override {
        Post([this, name, secret] {
            secret_password_store_sync(schema_, SECRET_COLLECTION_DEFAULT, "Game Hall", secret.c_str(), cancel_,
                                       nullptr, kNameAttribute, name.c_str(), nullptr);
        });
    }

    void Erase(const std::string& name) override {
        Post([this, name] {
            secret_password_clear_sync(schema_, cancel_, nullptr, kNameAttribute, name.c_str(), nullptr);
        });
    }

    std::future<std::string> Lookup(const std::string& name) override {
        // std::function needs a copyable callable and a promise can only be moved, so the job
        // shares it by pointer.
        auto result = std::make_shared<std::promise<std::string>>();
        auto future = result->get_future();
        Post([this, name, result] {
            gchar* secret =
                secret_password_lookup_sync(schema_, cancel_, nullptr, kNameAttribute, name.c_str(), nullptr);
            // No such secret and a failed call both give the empty string.
            result->set_value(secret != nullptr ? secret : "");
            secret_password_free(secret);
        });
        return future;
    }

private:
    void Post(std::function<void()> job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // The worker and the destructor wait on the same condition, so waking just one could wake
        // the wrong one.
        changed_.notify_all();
    }

    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Checked before the queue, so jobs still waiting at the stop are left unrun.
            if (stopping_) {
                return;
            }
            const auto job = jobs_.front();
            lock.unlock();
            job();
            lock.lock();
            jobs_.pop_front();
            changed_.notify_all();
        }
    }

    SecretSchema* schema_ = secret_schema_new("gamehall.Secret", SECRET_SCHEMA_NONE, kNameAttribute,
                                              SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    GCancellable* cancel_ = g_cancellable_new();
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;  // The running job stays at the front until it is done.
    bool stopping_ = false;
    // Declared last: the thread starts here and uses the members above at once.
    std::thread worker_{[this] { Work(); }};
};

}  // namespace

std::shared_ptr<SecretStore> MakeKeyringStore() {
    return std::make_shared<KeyringStore>();
}

}  // namespace gh
