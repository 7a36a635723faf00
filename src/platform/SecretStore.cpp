#include "platform/SecretStore.h"

#include <chrono>

#include "base/Shared.h"

namespace gh {
namespace {

class NoSecretStore : public MemorySecretStore {
public:
    void Store(const std::string&, const std::string&) override {}
};

struct ChosenStore : Shared<ChosenStore> {
    std::shared_ptr<SecretStore> store;
};

}  // namespace

bool IsReady(const std::future<std::string>& lookup) {
    return lookup.valid() && lookup.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void MemorySecretStore::Store(const std::string& name, const std::string& secret) {
    secrets[name] = secret;
}

void MemorySecretStore::Erase(const std::string& name) {
    secrets.erase(name);
}

std::future<std::string> MemorySecretStore::Lookup(const std::string& name) {
    const auto found = secrets.find(name);
    std::promise<std::string> result;
    result.set_value(found == secrets.end() ? std::string() : found->second);
    return result.get_future();
}

SecretStore& Secrets() {
    auto& store = ChosenStore::Get().store;
    if (!store) {
        store = std::make_shared<NoSecretStore>();
    }
    return *store;
}

void UseSecretStore(std::shared_ptr<SecretStore> store) {
    ChosenStore::Get().store = std::move(store);
}

}  // namespace gh
