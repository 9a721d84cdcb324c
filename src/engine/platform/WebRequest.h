#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace fw {

/// Fetches a file, http or https link; any other fails. Certificates are verified. The request moves on
/// only inside Poll and Wait, and ending it gives it up.
class WebRequest {
public:
    /// `timeLimit` is in seconds of the wall clock, for the whole request with its redirects.
    WebRequest(const std::string& link, float timeLimit);
    ~WebRequest();

    /// The link to a local file, whatever characters its name has.
    static std::string LinkTo(const std::filesystem::path& file);

    /// Does what can be done without blocking. True once the request has succeeded or failed.
    bool Poll();
    /// Blocks until the request is done, and tells whether it succeeded.
    bool Wait();

    /// Empty after a failure, which includes an HTTP status of 400 or more.
    const std::string& Body() const { return mBody; }
    /// Empty unless the request has failed.
    const std::string& Error() const { return mError; }

private:
    struct Transfer;

    void Finish(std::string error);

    std::string mBody;
    std::string mError;
    /// Null once the request is done.
    std::unique_ptr<Transfer> mTransfer;
};

}  // namespace fw
