#pragma once
// The Polar Cloud challenge signature: RSASSA-PKCS1-v1_5 with MD5 over the
// challenge's bytes, with the printer's PEM private key, in Base64 cut into
// lines of 64 characters, each ended by a line feed.
#include <string>

namespace polar {

// "" when the key cannot be read or the signing fails.
std::string signChallenge(const std::string &privateKeyPath, const std::string &challenge);
// Standard Base64 with "=" fill, a line feed after every 64 characters and after the last line.
std::string base64Lines(const std::string &bytes);

}  // namespace polar
