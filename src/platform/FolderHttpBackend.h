// A download server without sockets or threads, for runs on the virtual clock: it serves a folder, whatever the host,
// and every transfer takes the same number of polls.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace gh {

class FolderHttpBackend : public HttpBackend {
public:
    // What to answer instead of a file of the folder.
    struct Reply {
        std::string body = {};
        std::string error = {};  // Not empty: the transfer fails halfway with this.
        bool stalls = false;     // The transfer stops halfway and never ends.
    };

    explicit FolderHttpBackend(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::unique_ptr<HttpTransfer> Start(const std::string& url, const std::filesystem::path& file) override;

    int pollsPerTransfer = 24;
    // Both by path without the leading slash, such as "Android/Hall.zip".
    std::map<std::string, Reply> replies;
    std::vector<std::string> requested;

private:
    std::filesystem::path folder_;
};

}  // namespace gh
