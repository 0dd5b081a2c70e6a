#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {

// A blocking HTTP server on 127.0.0.1 and an ephemeral port, one connection at a time, with canned
// replies by path:
//   /ok              200 "hello"
//   /missing         404 "no such page"
//   /bytes/N         200 with N bytes and a Content-Length
//   /unsized/N       200 with N bytes, ended by closing the connection
//   /slow            replies only once the client hangs up or the server stops
//   /redirect-ok     302 to /ok
//   /redirect-ftp    302 to an ftp:// URL
// and 200 with the body a test gave for any path it named with Serve.
class LoopbackServer {
public:
    LoopbackServer() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listenFd_, 16) != 0 ||
            ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            ::pipe2(stopFds_, O_CLOEXEC) != 0) {
            throw std::runtime_error("loopback server cannot listen");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() {
        const char stop = 's';
        [[maybe_unused]] ssize_t written = ::write(stopFds_[1], &stop, 1);
        thread_.join();
        ::close(listenFd_);
        ::close(stopFds_[0]);
        ::close(stopFds_[1]);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const {
        std::string url("http://127.0.0.1:");
        url += std::to_string(port_);
        url += path;
        return url;
    }

    void Serve(const std::string& path, const std::string& body) {
        const std::lock_guard<std::mutex> lock(servedMutex_);
        served_[path] = body;
    }

    // A port on which nothing listens: bound, then released.
    static uint16_t ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    // Waits until fd is readable; false when the server is stopping or timeoutMs passed.
    bool WaitReadable(int fd, int timeoutMs) const {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stopFds_[0], POLLIN, 0}};
        return ::poll(fds, 2, timeoutMs) > 0 && (fds[1].revents & POLLIN) == 0 && (fds[0].revents != 0);
    }

    void Serve() {
        while (WaitReadable(listenFd_, -1)) {
            const int connection = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                Answer(connection);
                ::close(connection);
            }
        }
    }

    void Answer(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!WaitReadable(connection, 5000)) {
                return;
            }
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return;
            }
            request.append(buffer, static_cast<size_t>(got));
        }
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        std::optional<std::string> served;
        {
            const std::lock_guard<std::mutex> lock(servedMutex_);
            if (auto found = served_.find(path); found != served_.end()) {
                served = found->second;
            }
        }
        if (served) {
            Send(connection, Reply("200 OK", *served));
        } else if (path == "/ok") {
            Send(connection, Reply("200 OK", "hello"));
        } else if (path.rfind("/bytes/", 0) == 0) {
            Send(connection, Reply("200 OK", std::string(std::stoul(path.substr(7)), 'x')));
        } else if (path.rfind("/unsized/", 0) == 0) {
            Send(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            Send(connection, std::string(std::stoul(path.substr(9)), 'x'));
        } else if (path == "/slow") {
            WaitReadable(connection, 10000);  // the client hanging up makes the socket readable
            Send(connection, Reply("200 OK", "late"));
        } else if (path == "/redirect-ok") {
            Send(connection, "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n");
        } else if (path == "/redirect-ftp") {
            Send(connection,
                 "HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/file\r\nContent-Length: 0\r\n\r\n");
        } else {
            Send(connection, Reply("404 Not Found", "no such page"));
        }
    }

    static std::string Reply(const std::string& status, const std::string& body) {
        std::string reply("HTTP/1.1 ");
        reply += status;
        reply += "\r\nContent-Length: ";
        reply += std::to_string(body.size());
        reply += "\r\nConnection: close\r\n\r\n";
        reply += body;
        return reply;
    }

    static void Send(int connection, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return;  // the client gave up, which some tests want
            }
            sent += static_cast<size_t>(n);
        }
    }

    int listenFd_ = -1;
    int stopFds_[2] = {-1, -1};
    uint16_t port_ = 0;
    std::thread thread_;
    std::mutex servedMutex_;
    std::map<std::string, std::string> served_;
};

}  // namespace engine
