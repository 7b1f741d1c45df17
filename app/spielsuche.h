#pragma once
// The search for a game in the local network as the program runs it: the
// server answers while it waits for a game, the settings dialog's client
// role searches and lists what it finds.
namespace zw {

struct Programm;

// Joins the search's two sides to the settings dialog and the connection.
// Until spielsucheInsNetz, the server answers only on 127.0.0.1 and the
// client sends nowhere, so that tests never reach beyond this machine.
void spielsucheVerbinden(Programm& p);

// The search of the program a child starts: the server answers requests
// from every interface, the client sends to the broadcast address of every
// interface and 255.255.255.255, or, when the environment variable
// ZAHLENWABE_SUCHZIEL holds a list of IPv4 addresses ("127.0.0.1"), to
// those instead.
void spielsucheInsNetz(Programm& p);

}  // namespace zw
