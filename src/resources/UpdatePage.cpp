/*
 * Fetches the new app package, then the signature beside it, and hands the package to the
 * installer only if the two match. Open starts the routine, which shows its progress and ends at
 * the first failure with a phrase that names it. VerifyAndInstall does the last step and deletes a
 * package that does not pass, so none is left to be installed later.
 */
#include "resources/UpdatePage.h"

#include "base/Strings.h"
#include "core/ui/Look.h"
#include "platform/AppResources.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Signature.h"

namespace gh {
namespace fs = std::filesystem;

UpdatePage& UpdatePage::Build(Node& parent) {
    Node& node = Hidden(AddNode(parent, "UDPage")).Stretch();
    auto& page = node.Add<UpdatePage>();
    Image& panel = look::AddPanel(node, "UpdateNotice", {0, -104}, {700, 128});
    look::AddLabel(panel, "UpdateTitle", Tr("update.title"), {0, 24}, {640, 46}, look::kTitle.Sized(34));
    look::AddLabel(panel, "UpdateWords", Tr("update.words"), {0, -24}, {640, 40});
    page.progress_ = ProgressView::Build(node, "UpdateSlider", "UDText");
    page.infoText_ = look::AddLabel(page.progress_, "InfoText", "", {0, -44}, {670, 50}, look::kBody.Sized(19));
    return page;
}

void UpdatePage::Open(const std::string& url, const std::string& packageName) {
    SetActive(true);
    // A package name for which there is no path inside the folder ends here, before anything is
    // requested.
    if (const auto package = PathInside(DataFolder() / "Data", packageName)) {
        StartRoutine(downLoadFromServer(url, *package));
    } else {
        ShowFailure("update.notSaved");
    }
}

Routine UpdatePage::downLoadFromServer(std::string url, fs::path package) {
    SetPhrase(*infoText_, Tr("update.downloading"));
    std::error_code error;
    // Asked before the download, since saving the package can create the folder and the answer
    // would then be lost.
    const bool hadFolder = fs::is_directory(package.parent_path(), error);
    HttpDownload download(url, package);
    while (!download.Poll().done) {
        progress_->Show(download.Status().progress);
        co_await NextFrame();
    }
    // Looked at before the general failure, so that a problem on the device is not reported as one
    // of the network.
    if (const HttpStatus& status = download.Status(); status.saveFailed) {
        LogWarning("Failed To Save Data to: {}", Replace(package.string(), "/", "\\"));
        LogWarning("Error: {}", status.error);
        ShowFailure("update.notSaved");
        co_return;
    } else if (!status.Succeeded()) {
        LogWarning("The app package was not downloaded: {}", status.error);
        ShowFailure("update.notDownloaded");
        co_return;
    }
    progress_->Show(1);
    if (!hadFolder) SetPhrase(*infoText_, Tr("update.createdDir"));
    LogInfo("Saved Data to: {}", Replace(package.string(), "/", "\\"));

    const fs::path signature = package.string() + ".sig";
    // The result of this transfer needs no check of its own: without a signature file the
    // verification gets an empty text and fails.
    HttpDownload signatureDownload(url + ".sig", signature);
    while (!signatureDownload.Poll().done) co_await NextFrame();
    VerifyAndInstall(package, signature);
}

void UpdatePage::VerifyAndInstall(const fs::path& package, const fs::path& signature) {
    const auto bytes = ReadFile(package);
    // A package that cannot be read counts as not verified.
    const bool verified =
        bytes && VerifySignature(*bytes, ReadFile(signature).value_or(""), TextSetting("UpdatePublicKey"));
    std::error_code ignored;
    // The signature has done its work either way, and the package stays only if it passed.
    fs::remove(signature, ignored);
    if (!verified) {
        fs::remove(package, ignored);
        LogWarning("The app package failed its signature check and was deleted");
        ShowFailure("update.notVerified");
    } else if (InvokeInstallPage(package)) {
        SetPhrase(*infoText_, Tr("update.success"));
    } else {
        ShowFailure("update.notInstalled");
    }
}

void UpdatePage::ShowFailure(const char* textKey) {
    infoText_->style.color = look::kBad;
    SetPhrase(*infoText_, Tr(textKey));
}

}  // namespace gh
