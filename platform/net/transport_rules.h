#pragma once
// Which addresses the app's HTTP clients may fetch from: https anywhere, plain http only to
// this machine (a local server under development or test). One rule for every client, read
// with the HTTP library's own URL parser so that the check and the transfer agree on the host.
#include <string>
#include <string_view>

namespace engine::net {

// True for "localhost" and literal loopback addresses (127.0.0.0/8, ::1), with or without
// IPv6 brackets.
bool IsLoopbackHost(std::string_view host);

// Empty when `url` may be fetched; otherwise why not.
std::string CheckTransportUrl(const std::string& url);

// The scheme list for the HTTP library's protocol options that `url` allows ("https" or
// "http,https" for a loopback address); empty with `error` set when it is not allowed.
std::string AllowedProtocols(const std::string& url, std::string& error);

}  // namespace engine::net
