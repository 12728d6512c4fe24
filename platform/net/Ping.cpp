/*
 * Checks whether a numeric address answers, without blocking the caller. The constructor sends an
 * ICMP echo, or starts a TCP connection when that cannot be sent, and done() then looks for the
 * outcome on each call. _icmp tells done() which kind of socket it holds. A closed socket means
 * the matter is settled, with _done saying whether an answer came.
 */
#include "platform/net/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vx {

namespace {
constexpr unsigned char kEchoRequest4 = 8, kEchoReply4 = 0;      // ICMP types
constexpr unsigned char kEchoRequest6 = 128, kEchoReply6 = 129;  // ICMPv6 types
}  // namespace

Ping::Ping(std::string address) : _address(std::move(address)) {
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    const void* target = nullptr;
    unsigned length = 0;
    int family = 0;
    if (inet_pton(AF_INET, _address.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        target = &v4, length = sizeof v4, family = AF_INET;
    } else if (inet_pton(AF_INET6, _address.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        target = &v6, length = sizeof v6, family = AF_INET6;
    } else {
        return;  // not a numeric address: nothing is sent
    }

    const int protocol = family == AF_INET ? static_cast<int>(IPPROTO_ICMP) : static_cast<int>(IPPROTO_ICMPV6);
    // A datagram ICMP socket needs no raw socket privilege, but the system may still refuse it,
    // which leads to the TCP attempt below.
    _fd = socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
    if (_fd >= 0) {
        // The kernel fills in the identifier and the checksum of a datagram echo request.
        unsigned char packet[16] = {};
        packet[0] = family == AF_INET ? kEchoRequest4 : kEchoRequest6;
        packet[7] = 1;  // sequence number 1
        std::memcpy(packet + 8, "VALDORIX", 8);
        if (sendto(_fd, packet, sizeof packet, 0, static_cast<const sockaddr*>(target), length) ==
            static_cast<ssize_t>(sizeof packet)) {
            _icmp = true;
            return;
        }
        closeSocket();
    }
    // target points at v4 or v6, so the port written here is what startTcp() connects to.
    if (family == AF_INET)
        v4.sin_port = htons(kTcpPort);
    else
        v6.sin6_port = htons(kTcpPort);
    startTcp(target, length, family);
}

void Ping::startTcp(const void* target, unsigned length, int family) {
    _fd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (_fd < 0) return;
    // A refusal counts as an answer, since the host had to be reached to send it.
    if (connect(_fd, static_cast<const sockaddr*>(target), length) == 0 || errno == ECONNREFUSED) {
        _done = true;
        closeSocket();
    } else if (errno != EINPROGRESS) {
        // With _fd back at -1, done() keeps returning false without touching a socket.
        closeSocket();
    }
}

Ping::~Ping() { closeSocket(); }

void Ping::closeSocket() {
    if (_fd >= 0) close(_fd);
    _fd = -1;
}

bool Ping::done() {
    // Once settled, later calls repeat the result.
    if (_done || _fd < 0) return _done;
    if (_icmp) {
        unsigned char reply[128];
        for (;;) {
            const ssize_t n = recv(_fd, reply, sizeof reply, MSG_DONTWAIT);
            if (n <= 0) return false;  // nothing yet (or an error report, which is no answer)
            // Packets of other types are dropped and the loop reads on until a reply turns up or
            // the queue is empty.
            if (reply[0] == kEchoReply4 || reply[0] == kEchoReply6) break;
        }
    } else {
        pollfd p{_fd, POLLOUT, 0};
        // The zero timeout makes this a glance, not a wait. A pending connect reports writable
        // once it has succeeded or failed, and SO_ERROR tells which.
        if (poll(&p, 1, 0) <= 0) return false;
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(_fd, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0 && error != ECONNREFUSED) {
            closeSocket();  // unreachable: this probe will never answer
            return false;
        }
    }
    _done = true;
    closeSocket();
    return true;
}

}  // namespace vx
