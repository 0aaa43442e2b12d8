/*
 * Keeps a certificate and its private key as two PEM files in a folder. When both files exist,
 * their paths are given back without a look at the contents. Otherwise a new P-256 key is made, a
 * certificate is filled in and signed with it, and both are written through a buffer in memory.
 * Require turns a failed step into an exception, and the Owned pointers free the OpenSSL objects
 * on the way out.
 */
#include "Certificate.h"

#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "Secrets.h"

namespace reelpath {
namespace {

// 7300 days; leap days are not counted, so it ends some days short of twenty years.
constexpr int kDaysValid = 20 * 365;
// With the top bit forced to one below, the serial is positive and never zero, and fills 16 bytes
// without a sign byte in front.
constexpr int kSerialBits = 127;

// The free function is part of the type, so the pointer carries no deleter of its own and needs
// none passed in.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

void AddExtension(X509* certificate, int id, const char* value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value));
    // The certificate takes a copy, so the extension is still freed here. The -1 appends it after
    // the others.
    Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509, X509_free> SelfSigned(EVP_PKEY* key) {
    Owned<X509, X509_free> owner(X509_new());
    const Owned<BIGNUM, BN_free> serial(BN_new());
    X509* certificate = owner.get();
    Require(certificate && serial && X509_set_version(certificate, X509_VERSION_3) &&
            X509_set_pubkey(certificate, key));
    Require(BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) &&
            BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)));
    // From yesterday, in case the clock is put back.
    Require(X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) &&
            X509_time_adj_ex(X509_getm_notAfter(certificate), kDaysValid, 0, nullptr));

    // Points into the certificate, so the entry added below changes it directly. Using the same
    // name as issuer makes it self-signed.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* host = reinterpret_cast<const unsigned char*>("localhost");
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0) &&
            X509_set_issuer_name(certificate, name));
    AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // Whoever trusts it trusts no other certificate by that.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // Has to come last, since the signature covers all that was set above. It gives the
    // signature's size, or 0 on failure.
    Require(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

void WritePem(const std::filesystem::path& file, auto write) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    Require(memory && write(memory.get()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the memory buffer, which is freed only after this write.
    Secrets::WritePrivateFile(file, std::string_view(text, size));
}

}  // namespace

Certificate Certificate::In(const std::filesystem::path& folder) {
    const Certificate pair{folder / "cert.pem", folder / "key.pem"};
    if (exists(pair.file) && exists(pair.keyFile)) return pair;

    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Require(key != nullptr);
    const auto certificate = SelfSigned(key.get());

    // In this order, a kill never leaves two files that do not belong together.
    remove(pair.file);
    // If the program stops after this, the certificate is still missing, so the next start makes
    // both files anew.
    WritePem(pair.keyFile,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(pair.file, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return pair;
}

}  // namespace reelpath
