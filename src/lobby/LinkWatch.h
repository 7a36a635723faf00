// What machine lobbies and rooms do alike about a connection in trouble.
#pragma once

namespace gh {

// Whether a link that is down must be reported: the player isn't leaving, and the servers have been reached before.
bool IsLinkLossNews();
// Shows the connection tip and returns true; during maintenance it loads the error scene instead.
bool ReportLinkLoss();
// While a silent server is being called again.
void ShowReconnectingTip();

}  // namespace gh
