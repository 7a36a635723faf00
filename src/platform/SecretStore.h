// Where passwords are kept: the desktop's keyring. With no keyring, nothing is stored.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

namespace gh {

// Calls take effect in order and never block: a keyring may stop to ask the user for its own password.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual void Store(const std::string& name, const std::string& secret) = 0;
    virtual void Erase(const std::string& name) = 0;
    // Empty when there is none. Poll the result with IsReady.
    virtual std::future<std::string> Lookup(const std::string& name) = 0;
};

bool IsReady(const std::future<std::string>& lookup);

// A keyring for tests: share one between two clients to see a password remembered.
class MemorySecretStore : public SecretStore {
public:
    void Store(const std::string& name, const std::string& secret) override;
    void Erase(const std::string& name) override;
    std::future<std::string> Lookup(const std::string& name) override;

    std::map<std::string, std::string> secrets;
};

std::shared_ptr<SecretStore> MakeKeyringStore();

// The running client's store.
SecretStore& Secrets();
void UseSecretStore(std::shared_ptr<SecretStore> store);

}  // namespace gh
