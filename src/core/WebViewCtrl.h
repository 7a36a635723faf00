// Shows an outside page, such as a provider's lobby. A desktop has no in-app tab, so the default browser gets it.
#pragma once

#include <string_view>

namespace gh::WebViewCtrl {

// Opens only http, https and the schemes of the setting "LinkSchemes". A failure is logged, with the host alone.
bool LaunchURL(std::string_view url);

}  // namespace gh::WebViewCtrl
