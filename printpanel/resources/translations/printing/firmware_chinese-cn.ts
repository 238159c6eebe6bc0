<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>请插入U盘</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>请插入U盘！</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>h</source>
        <translation>时</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>M</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>请插入U盘！</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>存储空间不足</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>复制完成</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>正在复制...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>无法打开源文件：%1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>无法创建副本：%1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>读取错误：%1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>写入错误：%1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>无法回读副本：%1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>副本与源文件不一致</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>无法重命名副本：%1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>已拒绝：名称指向存储区之外</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>存储空间不足</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>复制完成</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>复制失败：</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>确定删除</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>确定
删除该文件吗？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
</context>
</TS>
