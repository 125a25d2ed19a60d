// Shared helpers of the output-list tests: a temporary file that collects
// what the writers put into it, and parsing it back.
#pragma once
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "output/olireader.h"
#include "output/oliwrite.h"
#include "platform/envstdio.h"

// A temporary output list; the paragraph writer starts clean.
class Oli_Capture {
public:
    Oli_Capture() : file_(std::tmpfile()) { OliText_Reset(); }
    ~Oli_Capture() {
        if (file_) std::fclose(file_);
    }
    Oli_Capture(const Oli_Capture&) = delete;
    Oli_Capture& operator=(const Oli_Capture&) = delete;

    FILE* File() const { return file_; }

    // Everything written so far.
    std::string Text() const {
        std::fflush(file_);
        long at = std::ftell(file_);
        std::rewind(file_);
        std::string text;
        int c;
        while ((c = std::fgetc(file_)) != EOF) text += static_cast<char>(c);
        std::fseek(file_, at, SEEK_SET);
        return text;
    }

private:
    FILE* file_;
};

// The document's lines as Oli_Write_Document writes them back.
inline std::string Written_Back(const Oli_Document& document) {
    FILE* file = std::tmpfile();
    EXPECT_EQ(Oli_Write_Document(file, document), 0);
    std::rewind(file);
    std::string again;
    int c;
    while ((c = std::fgetc(file)) != EOF) again += static_cast<char>(c);
    std::fclose(file);
    return again;
}

// Parses the text; the document must be read without fault and written
// back byte for byte.
inline Oli_Document Parse_Back(const std::string& text) {
    Oli_Document document;
    Oli_Read_Error error;
    EXPECT_EQ(Oli_Read_Document_Text(text.data(), text.size(), &document, &error), OLI_READ_OK)
        << error.message;
    EXPECT_EQ(Written_Back(document), text);
    return document;
}

// A stdio table whose fprintf fails from the n-th call on (0: at once).
class Failing_Stdio {
public:
    explicit Failing_Stdio(int calls_before_failure) {
        Remaining() = calls_before_failure;
        table_ = *RWB_Default_Stdio_Table();
        table_.Fprintf = &Fprintf;
        RWBSetStdioFctPtr(&table_);
    }
    ~Failing_Stdio() { RWBSetStdioFctPtr(RWB_Default_Stdio_Table()); }
    Failing_Stdio(const Failing_Stdio&) = delete;
    Failing_Stdio& operator=(const Failing_Stdio&) = delete;

private:
    static int& Remaining() {
        static int remaining = 0;
        return remaining;
    }
    static int Fprintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3))) {
        if (Remaining() <= 0) return -1;
        --Remaining();
        va_list args;
        va_start(args, format);
        int n = std::vfprintf(file, format, args);
        va_end(args);
        return n;
    }
    RWB_Stdio_Table table_;
};
