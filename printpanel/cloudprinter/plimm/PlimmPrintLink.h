#pragma once
// Joins the maker-cloud client to the print job: a downloaded job opens the
// printing page through the main window's remote-print entry, the service's
// pause, resume and cancel reach the open page, and the page's reports of
// every print reach the client. Reports already installed keep receiving
// every step.
class PlimmClient;

void linkPlimmClientToPrints(PlimmClient *client);
// Undoes the link (the client is going away).
void unlinkPlimmClientFromPrints(PlimmClient *client);
