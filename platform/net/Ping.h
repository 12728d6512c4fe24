#pragma once

#include <string>

#include "platform/net/Network.h"

namespace vx {

// One echo request to a numeric IPv4 or IPv6 address, without raw sockets and without a shell: an
// unprivileged ICMP datagram socket where the system allows one (Linux's ping_group_range), else a
// non-blocking TCP connection to port 80, where a refusal proves the host answered as well as an
// accepted connection does. A name instead of an address is refused, never looked up.
class Ping : public PingProbe {
public:
    static constexpr int kTcpPort = 80;

    explicit Ping(std::string address);
    ~Ping() override;
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    bool done() override;  // polls without waiting
    const std::string& address() const override { return _address; }
    bool failed() const { return _fd < 0 && !_done; }  // no probe could be sent
    bool viaIcmp() const { return _icmp; }

private:
    void startTcp(const void* sockaddr, unsigned length, int family);
    void closeSocket();

    std::string _address;
    int _fd = -1;
    bool _icmp = false;
    bool _done = false;
};

}  // namespace vx
