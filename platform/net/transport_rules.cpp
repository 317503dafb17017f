/*
 * Judges an address by its scheme and the text of its host, with no name lookup. Split takes the
 * address apart, AllowedProtocols applies the rule, and CheckTransportUrl passes on only the
 * reason for a refusal.
 */
#include "platform/net/transport_rules.h"

#include <arpa/inet.h>
#include <curl/curl.h>

namespace engine::net {
namespace {

struct Parts {
  bool valid = false;
  std::string scheme, host;
};

Parts Split(const std::string& url) {
  Parts p;
  CURLU* u = curl_url();
  if (!u) return p;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    // Validity rests on the scheme alone; the host may stay empty.
    p.valid = curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
    curl_url_get(u, CURLUPART_HOST, &host, 0);
    if (scheme) p.scheme = scheme;
    if (host) p.host = host;
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(u);
  return p;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  // inet_pton does not accept brackets, so "[::1]" is reduced to "::1".
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host == "localhost") return true;
  std::string h(host);
  in_addr v4{};
  if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

std::string AllowedProtocols(const std::string& url, std::string& error) {
  Parts p = Split(url);
  if (!p.valid) {
    error = "invalid URL";
    return {};
  }
  if (p.scheme == "https") return "https";
  if (p.scheme == "http" && IsLoopbackHost(p.host)) return "http,https";
  error = "URL scheme not allowed: " + (p.scheme.empty() ? std::string("none") : p.scheme);
  if (p.scheme == "http") error += " (plain http only to this machine, not to " + p.host + ")";
  return {};
}

std::string CheckTransportUrl(const std::string& url) {
  std::string error;
  // The error is written only on refusal, so it stays empty for an allowed address.
  AllowedProtocols(url, error);
  return error;
}

}  // namespace engine::net
