/*
 * Loads a PEM key, signs the challenge through OpenSSL's EVP calls and hands the raw signature to
 * base64Lines for the text form. Key file, key and digest context sit in unique_ptrs with their
 * own release functions, so each early return frees what was opened.
 */
#include "cloudprinter/polar/polarsign.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace polar {

namespace {
constexpr size_t kLine = 64;
}

std::string base64Lines(const std::string &bytes)
{
    // Four characters for every three bytes begun, plus the NUL that EVP_EncodeBlock appends: 256
    // bytes need 4 * 86 + 1 = 345.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char *>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    const std::string flat(reinterpret_cast<const char *>(out.data()), n > 0 ? static_cast<size_t>(n) : 0);
    std::string lines;
    // Those 344 characters become five lines of 64 and one of 24; empty input gives no line at
    // all.
    for (size_t i = 0; i < flat.size(); i += kLine)
        lines += flat.substr(i, kLine) + "\n";
    return lines;
}

std::string signChallenge(const std::string &privateKeyPath, const std::string &challenge)
{
    std::unique_ptr<FILE, int (*)(FILE *)> file(fopen(privateKeyPath.c_str(), "rb"), fclose);
    if (!file)
        return std::string();
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY *)> key(PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr),
                                                        EVP_PKEY_free);
    if (!key || EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA)
        return std::string();
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Owned by ctx once the init call sets it, so it is not freed here.
    EVP_PKEY_CTX *pctx = nullptr;
    if (!ctx || EVP_DigestSignInit(ctx.get(), &pctx, EVP_md5(), nullptr, key.get()) != 1)
        return std::string();
    if (EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1)
        return std::string();
    size_t length = 0;
    const auto *data = reinterpret_cast<const unsigned char *>(challenge.data());
    // Without a buffer this call only reports the largest size; the second one signs and sets the
    // real length.
    if (EVP_DigestSign(ctx.get(), nullptr, &length, data, challenge.size()) != 1)
        return std::string();
    std::string signature(length, '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(&signature[0]), &length, data,
                       challenge.size()) != 1)
        return std::string();
    signature.resize(length);
    return base64Lines(signature);
}

}  // namespace polar
