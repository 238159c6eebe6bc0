#pragma once
// Joins the MyMiniFactory client to the print job: a downloaded job opens the
// printing page, the service's pause, resume and cancel reach the open page,
// and the page's reports of the job's start and end reach the client. Reports
// already installed keep receiving every step.
class MyminifactoryClient;

void linkMyminifactoryClientToPrints(MyminifactoryClient *client);
// Undoes the link (the client is going away).
void unlinkMyminifactoryClientFromPrints(MyminifactoryClient *client);
